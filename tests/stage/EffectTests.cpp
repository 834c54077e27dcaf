#include "stage/StageRig.h"
#include "stage/effects/FxPlacement.h"

namespace Noruk::Game {
namespace {

using Engine::RawImage;
using Engine::Rect;
using Engine::Vec2;
using Testing::CueTable;

/// One hero unit is half a pixel; the enemy's middle is at (200, 40).
constexpr FxContext Context{.HeroLeft = 10,
                            .HeroTop = 110,
                            .HeroSize = 128,
                            .EnemyBottom = 10,
                            .EnemyHeight = 60,
                            .EnemyScale = 2,
                            .StageTop = 130};

FxPlacement::Quad Place(const FxCue& cue, float age, Vec2 frameSize) {
    return FxPlacement(cue, Context, 200).At(age, 1, frameSize);
}

TEST(FxPlacement, EachAnchorPutsThePivotInItsPlace) {
    using enum FxAnchor;
    const struct {
        FxAnchor anchor;
        float age;
        Vec2 position;
        FxFallStyle fall = FxFallStyle::Blade;
    } cases[] = {
        {Hero, 0, {20, 90}},
        {Contact, 0.5F, {20, 90}},
        {Enemy, 0, {210, 60}},
        {EnemyScaled, 0, {220, 80}},
        {EnemyChest, 0, {210, 66}},
        {EnemyGround, 0, {210, 30}},
        {EnemyTop, 0, {210, 90}},
        {Projectile, 0, {20, 90}},
        {Projectile, 0.5F, {20 + 184 * 0.75F, 90 - 48 * 0.75F + 8}},
        {Projectile, 1, {204, 42}},
        {ProjectileScaled, 1, {208, 44}},
        {ProjectileGround, 1, {208, 14}},
        {ProjectileZigzag, 0.1875F, {20 + 188 * 0.25F, 90 - 46 * 0.25F + 6}},
        {ProjectileZigzag, 0.5625F, {20 + 188 * 0.75F, 90 - 46 * 0.75F - 6}},
        {ProjectileZigzag, 0.9F, {208, 44}},
        {HeroProjectile, 1, {14, 108}},
        {HeroRise, 1, {20, 132}},
        {EnemyFall, 0, {208, 130}},
        {EnemyFall, 1, {208, 44}},
        {EnemyFall, 0, {214, 140}, FxFallStyle::Meteor},
        {EnemyFall, 1, {204, 42}, FxFallStyle::MeteorLinear},
        {EnemyFall, 0, {218, 110}, FxFallStyle::Doom},
    };
    for (const auto& [anchor, age, position, fall] : cases) {
        const FxCue cue{.Steps = {{0, 1}},
                        .Anchor = anchor,
                        .Offset = {20, 40},
                        .Target = {8, 4},
                        .Midpoint = 0.75F,
                        .ArcHeight = 16,
                        .FallStyle = fall};
        const Vec2 center = Place(cue, age, {20, 20}).Bounds.Center();
        EXPECT_NEAR(center.X, position.X, 0.001) << static_cast<int>(anchor) << " at " << age;
        EXPECT_NEAR(center.Y, position.Y, 0.001) << static_cast<int>(anchor) << " at " << age;
    }
}

TEST(FxPlacement, SizesRoundToEvenAndFlipsMoveThePivot) {
    FxCue cue{.Steps = {{0, 1}}, .Pivot = {0.25F, 0}, .Scale = 0.5F, .FlipX = true};
    EXPECT_EQ(Place(cue, 0, {63, 61}).Bounds, (Rect{200 - 24, 40, 32, 30}));
    cue.BossScale = true;
    EXPECT_EQ(Place(cue, 0, {63, 61}).Bounds.Size(), (Vec2{63, 61}));
}

TEST(FxPlacement, ABeamEndsAtItsTargetItsTileOrItsFrame) {
    const struct {
        float targetX, tileWidth, frameWidth, width;
    } cases[] = {{0, 1000, 380, 190}, {0, 320, 380, 110}, {0, 1000, 50, 50}, {-400, 1000, 380, 0}};
    for (const auto& [targetX, tileWidth, frameWidth, width] : cases) {
        const FxCue cue{
            .Steps = {{0, 1}}, .Anchor = FxAnchor::BeamCaps, .Target = {targetX, 0}, .TileWidth = tileWidth};
        const auto quad = Place(cue, 0, {frameWidth, 10});
        EXPECT_EQ(quad.Bounds.Width, width);
        EXPECT_FLOAT_EQ(quad.WidthShown, width / frameWidth);
    }
}

struct Effects : Testing::StageRig {
    std::vector<RawImage*> Playing(std::string_view layer) {
        std::vector<RawImage*> images;
        for (const auto& child : Get<Engine::Node>(layer).Children()) {
            if (child->IsVisible()) {
                images.push_back(dynamic_cast<RawImage*>(child.get()));
            }
        }
        return images;
    }
};

TEST_F(Effects, MasksTakeTheElementsColourOrElseTheSkins) {
    tables.Set("SkillFx",
               CueTable({{{"maskSpriteId", "fx_cut_mask"}}, {{"requireElement", "true"}, {"layer", "Back"}}}));
    Start();
    const Core::SkillInfo plain = storm.WithElement(Core::SkillElement::None);
    const WeaponSkin* sword = definitions->FindSkin("sword");
    const struct {
        const Core::SkillInfo* skill;
        const WeaponSkin* skin;
        std::optional<Engine::Color> tint;
    } cases[] = {
        {&storm, sword, UiFactory::Wind}, {&plain, sword, sword->Accent}, {&plain, nullptr, {}},
        {nullptr, sword, sword->Accent},  {nullptr, nullptr, {}},         {&plain, definitions->FindSkin("wand"), {}}};
    for (const auto& [skill, skin, tint] : cases) {
        view->SetWeaponSkin(skin);
        Apply(Blow(1, skill));
        Tick();
        ASSERT_EQ(Playing("FrontFx").size(), 1U);
        const RawImage& mask = *Playing("FrontFx")[0]->Find<RawImage>("Mask");
        EXPECT_EQ(mask.IsVisible() ? std::optional(mask.GetColor()) : std::nullopt, tint);
        EXPECT_EQ(Playing("BackFx").size(), skill == &storm ? 1U : 0U);
        Run(2);
    }
}

TEST_F(Effects, ACuePlaysInItsWindowFlippedAndScrollsWithTheRoad) {
    tables.Set("SkillFx", CueTable({{{"startSlot", "1"}, {"stopSlot", "3"}, {"loop", "true"}, {"flipX", "true"}},
                                    {{"startSlot", "2"}, {"stopSlot", "1"}}}));
    Start();
    Apply(Blow(1, &storm));
    Run(0.2);
    EXPECT_TRUE(Playing("FrontFx").empty());
    Run(0.2);
    ASSERT_EQ(Playing("FrontFx").size(), 1U);
    const RawImage& effect = *Playing("FrontFx")[0];
    EXPECT_EQ(effect.Window(), (Rect{0.5F, 0, -0.25F, 1}));
    EXPECT_EQ(effect.Bounds(), (Rect{116, 24, 24, 24}));

    while (adventure->Press(false).Kind != Core::PressResultKind::Walk) {
    }
    Run(0.5);
    EXPECT_EQ(effect.Bounds().X, 116 - 28);
    Run(0.1);
    EXPECT_TRUE(Playing("FrontFx").empty());
}

TEST_F(Effects, AFullPoolGivesUpItsOldestEffect) {
    Start();
    Apply(Blow(1));
    Tick(0.1);
    for (int i = 0; i < 32; ++i) {
        Apply(Blow(1));
    }
    Tick();
    ASSERT_EQ(Playing("FrontFx").size(), 32U);
    for (const RawImage* effect : Playing("FrontFx")) {
        EXPECT_EQ(effect->Window().X, 0);
    }
}

} // namespace
} // namespace Noruk::Game
