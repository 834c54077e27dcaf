#include "panel/reveal/EnhanceScene.h"

#include "panel/kit/Elements.h"
#include "panel/kit/WeaponLook.h"
#include "stage/kit/Draw.h"
#include "stage/kit/PropSheets.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

using Engine::Color;
using Engine::Sprite;
using Engine::Vec2;
using Engine::Colors::White;
using PanelUi::Accent;
using Timeline::Ramp;
using Timeline::Settle;

constexpr float SealY = 137;
constexpr float BurstY = 136;
constexpr float WeaponY = 133;
constexpr float WeaponSize = 88;
/// Sparks stay between the texts.
constexpr float LowestSpark = 96;
constexpr float HighestSpark = 179;

constexpr Engine::Rect Square(float x, float y, float size) {
    return Draw::Around({x, y}, {size, size});
}

struct WeaponPose {
    float Lift = 0;
    float Growth = 0;
    Color Tint = White;
    Color Light = Engine::Colors::Clear;
};

WeaponPose PoseAt(const EnhanceMoment& moment) {
    if (moment.InSuspense()) {
        return {.Lift = 2 * moment.Throb + 6 * moment.Charge,
                .Growth = 4 * moment.Throb,
                .Light = Accent.WithAlpha(0.1F + 0.2F * moment.Charge + 0.4F * moment.Throb)};
    }
    if (moment.Failed()) {
        const float sunk = Settle(moment.SinceReveal, 0, 0.3F);
        const float grey = 1 - 0.48F * Settle(moment.SinceReveal, 0, 0.2F);
        return {.Lift = -8 * sunk, .Growth = -4 * sunk, .Tint = {grey, grey, grey}};
    }
    return {.Lift = 9 * Easing::Arc(2 * moment.SinceReveal),
            .Growth = (moment.Maxed ? 18.0F : 10.0F) * moment.Impact,
            .Light = White.WithAlpha(0.85F * std::max(moment.Impact, moment.Encore))};
}

struct Spark {
    Vec2 At;
    Color Tint;
};

/// The sparks circle in on the weapon, then fly out or fall as debris.
Spark SparkAt(const EnhanceMoment& moment, int index, float x) {
    const float angle = Draw::ScatterAngle(index);
    const float t = moment.SinceReveal;
    const Color color = index % 3 == 0 ? White : Accent;
    const auto lane = [index](int lanes) { return static_cast<float>(index % lanes); };
    if (moment.InSuspense()) {
        return {Draw::OnRing({x, SealY}, angle + 0.3F * moment.Age, 74 - 51 * moment.Charge + 3 * lane(4), 0.62F),
                color.WithAlpha(0.35F + 0.55F * moment.Charge)};
    }
    if (moment.Failed()) {
        const float fall = Settle(t, 0, 0.8F) * (25 + 7 * lane(5));
        return {{x + std::cos(angle) * (20 + 6 * lane(6)), 132 + 22 * std::sin(angle) - fall},
                PanelUi::Muted.WithAlpha(1 - Ramp(t, 0, 0.9F))};
    }
    return {Draw::OnRing({x, SealY - 9 * t * t}, angle, 24 + Settle(t, 0, 0.85F) * (48 + 7 * lane(5)), 0.6F),
            color.WithAlpha(1 - Ramp(t, 0, moment.Maxed ? 1.8F : 1.2F))};
}

} // namespace

EnhanceScene::EnhanceScene(Engine::Node& card, SheetLibrary& sheets)
    : _sheets(sheets),
      _seals(sheets.GetSheet(PropSheets::Seal)),
      _bursts(sheets.GetSheet(PropSheets::Release)),
      _rays(Draw::CreatePool<12>("Ray", card)),
      _seal(Draw::CreateHidden("Seal", card)),
      _burst(Draw::CreateHidden("Burst", card)),
      _weapon(AddIcon(card, "Weapon", {})),
      _glow(AddIcon(card, "WeaponLight", {})),
      _sparks(Draw::CreatePool<28>("Spark", card)),
      _corners(card, 8) {}

void EnhanceScene::SetWeapon(const Core::WeaponInfo& weapon) {
    _icon = WeaponIcon(_sheets, weapon);
}

void EnhanceScene::Show(const EnhanceMoment& moment, float cardWidth) {
    const float x = cardWidth / 2;
    ShowRays(moment, x);
    ShowSealAndBurst(moment, x);
    ShowWeapon(moment, x);
    ShowSparks(moment, cardWidth);
    ShowBrackets(moment, x);
}

void EnhanceScene::ShowRays(const EnhanceMoment& moment, float x) {
    const float t = moment.SinceReveal;
    const float radius = 48 + 22 * Settle(t, 0, 0.7F);
    const float length = (moment.Maxed ? 38.0F : 24.0F) * Settle(t, 0, 0.2F);
    const float alpha = moment.Succeeded() ? std::max(moment.Encore, 1 - Ramp(t, 0, 0.9F)) : 0;
    const int count = static_cast<int>(_rays.size());
    for (int i = 0; i < count; ++i) {
        const float angle = Draw::RingAngle(i, count);
        const Vec2 foot = Draw::OnRing({x, BurstY}, angle, radius, 0.55F);
        Engine::Image& ray = *_rays[i];
        Draw::Show(ray, {foot.X, foot.Y, length, i % 3 == 0 ? 2.0F : 1.0F}, Accent.WithAlpha(alpha));
        ray.SetPivot(Engine::Anchor::Left);
        ray.SetRotation(360 * static_cast<float>(i) / static_cast<float>(count));
    }
}

void EnhanceScene::ShowSealAndBurst(const EnhanceMoment& moment, float x) {
    Draw::Show(_seal, moment.InSuspense() ? Timeline::AtProgress(_seals, moment.Charge) : Sprite{},
               Square(x, SealY, 110 - 26 * moment.Charge),
               Accent.WithAlpha(0.25F + 0.6F * moment.Charge + 0.15F * moment.Throb));

    const bool encore = moment.Encore > 0;
    const float t = moment.SinceReveal - (encore ? EnhanceMoment::EncoreAt : 0);
    const bool bursts = moment.Succeeded() && (encore || t < PropSheets::ReleaseSeconds);
    Draw::Show(_burst, bursts ? Timeline::Once(_bursts, t, PropSheets::ReleaseFps) : Sprite{},
               Square(x, BurstY, moment.Maxed ? 160 : 136), encore ? White : Accent);
}

void EnhanceScene::ShowWeapon(const EnhanceMoment& moment, float x) {
    const WeaponPose pose = PoseAt(moment);
    const Engine::Rect rect = Square(x, WeaponY + pose.Lift, WeaponSize + pose.Growth);
    Draw::Show(_weapon, _icon, rect, pose.Tint);
    Draw::Show(_glow, _icon, rect, pose.Light);
}

void EnhanceScene::ShowSparks(const EnhanceMoment& moment, float cardWidth) {
    for (int i = 0; i < static_cast<int>(_sparks.size()); ++i) {
        const Spark spark = SparkAt(moment, i, cardWidth / 2);
        const Vec2 inside{std::clamp(spark.At.X, 4.0F, cardWidth - 7),
                          std::clamp(spark.At.Y, LowestSpark, HighestSpark)};
        Draw::ShowSpark(*_sparks[i], inside, i % 3 == 0 ? 3 : 2, spark.Tint);
    }
}

void EnhanceScene::ShowBrackets(const EnhanceMoment& moment, float x) {
    const float reach = moment.InSuspense() ? 63 - 15 * moment.Charge : 48 + 20 * Settle(moment.SinceReveal, 0, 0.4F);
    const float alpha = moment.InSuspense() ? 0.4F + 0.6F * moment.Charge : moment.Impact;
    _corners.Show({x - reach, 102, 2 * reach, 71}, Accent.WithAlpha(moment.Failed() ? 0 : alpha));
}

} // namespace Noruk::Game
