#include "stage/drops/BoxDropLayer.h"

#include "stage/kit/Draw.h"
#include "stage/kit/PropSheets.h"
#include "stage/kit/Timeline.h"

#include <cmath>

namespace Noruk::Game {
namespace {

constexpr float FootMargin = 4;
constexpr float PopSpeed = 170;
constexpr float Gravity = 800;
constexpr float DriftPixels = 20;
constexpr float RattlePeriod = 1.2F;
constexpr float RattleSeconds = 0.15F;
constexpr float PickupReach = 6;
constexpr float AutoPickupSeconds = 8;
constexpr float FlySeconds = 0.45F;

/// Thrown up at `PopSpeed`, until it is `depth` below where it began.
float SecondsToLand(float depth) {
    return (PopSpeed + std::sqrt(PopSpeed * PopSpeed + 2 * Gravity * std::max(0.0F, depth))) / Gravity;
}

} // namespace

BoxDropLayer::BoxDropLayer(Engine::Node& layer, SheetLibrary& sheets)
    : _frames(sheets.GetSheet(PropSheets::WeaponBox)), _images(Draw::CreatePool<MaxDrops>("Box", layer)) {}

void BoxDropLayer::Drop(const LootDrop& drop) {
    if (!_frames.IsEmpty()) {
        FreeOrOldest(_boxes) = Box{drop};
    }
}

void BoxDropLayer::Tick(const SceneFrame& frame, Engine::Vec2 hudTarget) {
    for (std::size_t i = 0; i < MaxDrops; ++i) {
        std::optional<Box>& box = _boxes[i];
        Engine::Image& image = *_images[i];
        if (box && box->Flying && Timeline::Age(frame.Now, box->Flying->Start) >= FlySeconds) {
            box.reset();
        }

        if (!box || frame.Now < box->Start) {
            image.SetActive(false);
        } else if (const auto& flight = box->Flying) {
            const float progress = Easing::EaseOutQuad(Timeline::Age(frame.Now, flight->Start) / FlySeconds);
            Draw::ShowCentered(image, _frames[0], flight->From + (hudTarget - flight->From) * progress);
        } else {
            Fall(*box, image, frame);
        }
    }
}

void BoxDropLayer::Fall(Box& box, Engine::Image& image, const SceneFrame& frame) const {
    const float t = Timeline::Age(frame.Now, box.Start);
    const float restY = StageLayout::GroundY - FootMargin + _frames[0].Height() / 2;
    const float landsAt = SecondsToLand(box.Height - restY);
    const bool landed = t >= landsAt;

    const Engine::Vec2 at{frame.ScreenX(box.World) + DriftPixels * Timeline::Ramp(t, 0, landsAt),
                          landed ? restY : box.Height + PopSpeed * t - Gravity / 2 * t * t};
    const bool rattles = landed && std::fmod(t - landsAt, RattlePeriod) < RattleSeconds;
    Draw::ShowCentered(image, _frames.Clamped(rattles ? 1 : 0), at);

    if (landed && (t > AutoPickupSeconds || at.X <= StageLayout::HeroX + PickupReach)) {
        box.Flying = Flight{frame.Now, at};
    }
}

} // namespace Noruk::Game
