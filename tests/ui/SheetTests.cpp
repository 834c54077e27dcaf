#include "base/Errors.h"
#include "engine/headless/MemoryResources.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "ui/EffectSheets.h"
#include "ui/HeroDef.h"

namespace Noruk::Game {
namespace {

using Engine::Rect;

class SheetTest : public testing::Test {
protected:
    SheetTest() { _resources.SetTexture("Sheets/Fx/slash", Testing::SolidTexture(384, 64)); }

    Testing::LogCapture _log;
    Engine::MemoryResources _resources;
    SheetLibrary _sheets{_resources};
};

TEST_F(SheetTest, CutsFramesThatStayInsideTheTexture) {
    const struct {
        int Width, Height, Asked, Count;
        Rect Last;
    } cases[] = {
        {384, 64, 0, 6, {320, 0, 64, 64}}, {384, 64, 4, 4, {288, 0, 96, 64}}, {100, 48, -1, 2, {48, 0, 48, 48}},
        {100, 48, 3, 3, {66, 0, 33, 48}},  {40, 72, 0, 1, {0, 0, 40, 72}},    {2, 8, 3, 3, {}},
    };
    for (const auto& [width, height, asked, count, last] : cases) {
        const Sheet sheet(Testing::SolidTexture(width, height), asked);
        EXPECT_EQ(sheet.Count(), count);
        EXPECT_EQ(sheet.Clamped(99).Area(), last) << width << " by " << height;
        EXPECT_EQ(sheet.Looped(-1).Area(), last);
        EXPECT_FALSE(sheet[count]);
    }
}

TEST_F(SheetTest, KeepsTheFirstCutOfAPath) {
    EXPECT_EQ(_sheets.GetSheet("Sheets/Fx/slash", 0).Count(), 6);
    EXPECT_EQ(_sheets.GetSheet("Sheets/Fx/slash", 4).Count(), 6);
    EXPECT_EQ(_sheets.GetSingle("Sheets/Fx/slash").Width(), 64);
    _sheets.Release("Sheets/Fx/slash");
    EXPECT_EQ(_sheets.GetSingle("Sheets/Fx/slash").Width(), 384);
}

TEST_F(SheetTest, LogsAMissingImageOnce) {
    const Sheet sheet = _sheets.GetSheet("Sheets/none");
    EXPECT_TRUE(sheet.IsEmpty());
    EXPECT_FALSE(sheet.Looped(1) || sheet.Clamped(1) || _sheets.GetSingle("Sheets/none"));
    _sheets.Release("Sheets/none");
    _sheets.Release("Sheets/never");
    EXPECT_EQ(_log.Count("[SheetLibrary] 그림이 없다: Resources/Sheets/none"), 1);
    EXPECT_EQ(_log.Lines().size(), 1U);
}

TEST_F(SheetTest, ASweepForgetsOnlyWhatNobodyHoldsOrStillAsksFor) {
    _resources.SetTexture("held", Testing::SolidTexture(8, 8));
    _resources.SetTexture("asked", Testing::SolidTexture(8, 8));
    const Engine::Sprite held = _sheets.GetSingle("held");
    for (const char* path : {"Sheets/Fx/slash", "asked", "missing"}) {
        _sheets.GetSheet(path);
        _resources.SetTexture(path, nullptr);
    }
    _resources.SetTexture("held", nullptr);
    _sheets.ReleaseUnused();
    EXPECT_TRUE(_sheets.IsCached("Sheets/Fx/slash"));

    _sheets.GetSheet("asked");
    _sheets.ReleaseUnused();
    EXPECT_FALSE(_sheets.IsCached("Sheets/Fx/slash"));
    EXPECT_TRUE(_sheets.IsCached("held") && _sheets.IsCached("asked") && _sheets.IsCached("missing"));
}

TEST_F(SheetTest, ReleasedFramesLiveUntilTheLastViewLetsGo) {
    Testing::TestCanvas canvas(4, 4);
    auto& portrait = canvas.Root().Add<Engine::Image>("Portrait");
    portrait.SetSprite(_sheets.GetSheet("Sheets/Fx/slash")[2]);
    const std::weak_ptr texture = portrait.GetSprite().GetTexture();
    _resources.SetTexture("Sheets/Fx/slash", nullptr);
    _sheets.Release("Sheets/Fx/slash");

    Engine::Picture screen(4, 4);
    canvas.Render(screen.AsSurface());
    EXPECT_EQ(screen.RgbAt(1, 1), 0xFFFFFFU);
    portrait.SetSprite({});
    canvas.Render(screen.AsSurface());
    EXPECT_TRUE(texture.expired());
}

TEST_F(SheetTest, EffectsAreCutByTheirLastRowAndNeedOne) {
    EXPECT_EQ(EffectSheets::Parse("id,frames\nslash,2\nslash,3", _sheets).Get("slash").Count(), 3);
    try {
        std::ignore = EffectSheets::Parse("id,frames\nother,2", _sheets).Get("slash");
        ADD_FAILURE();
    } catch (const Base::MissingKeyError& error) {
        EXPECT_STREQ(error.what(), "FX 시트가 표에 없다: slash");
    }
    try {
        std::ignore = EffectSheets::Parse("id,frames\nslash,1000\nbats,2147483646", _sheets);
        ADD_FAILURE();
    } catch (const Base::FormatError& error) {
        EXPECT_STREQ(error.what(), "FX 시트의 프레임이 너무 많다: bats");
    }
}

TEST(HeroDef, ReadsEachColumnIntoItsField) {
    const auto heroes = HeroDef::ParseAll(
        "id,name,walkFps,attackFps,idleFootMargin,walkFootMargin,attackFootMargin,hitFx,hitFxSeconds\n"
        "monk,수도승,8,12.5,1,2,3,spark,0.25");
    const HeroDef& hero = heroes.at(0);
    EXPECT_EQ(std::tuple(hero.Name, hero.WalkFps, hero.AttackFps, hero.HitFx, hero.HitFxSeconds),
              std::tuple("수도승", 8, 12.5F, "spark", 0.25F));
    EXPECT_EQ(std::tuple(hero.IdleFootMargin, hero.WalkFootMargin, hero.AttackFootMargin), std::tuple(1, 2, 3));
    EXPECT_EQ(hero.AttackSheet(), "Sheets/Heroes/monk_attack");
}

} // namespace
} // namespace Noruk::Game
