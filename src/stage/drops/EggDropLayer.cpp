#include "stage/drops/EggDropLayer.h"

#include "stage/kit/Draw.h"
#include "stage/kit/PropSheets.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

using Engine::Vec2;

constexpr float HopSeconds = 0.42F;
constexpr float SailSeconds = 0.58F;
constexpr float LifeSeconds = 1.1F;
constexpr float FadeSeconds = 0.16F;
constexpr float Fps = 16;

constexpr Vec2 Size{32, 32};
constexpr Vec2 Hop{9, 24};
constexpr float HopArc = 12;
constexpr float SailArc = 10;
constexpr Vec2 Target{60, 44};

constexpr Vec2 GlintOffset{-20, 6};
constexpr float GlintSize = 3;
constexpr float GlintAlpha = 0.65F;

Vec2 PathAt(Vec2 start, float t) {
    if (t < HopSeconds) {
        const float hop = t / HopSeconds;
        return start + Hop * hop + Vec2{0, HopArc * Easing::Arc(hop)};
    }
    const float sail = Timeline::Ramp(t, HopSeconds, SailSeconds);
    const Vec2 from = start + Hop;
    return from + (Target - from) * Easing::EaseOutQuad(sail) + Vec2{0, SailArc * Easing::Arc(sail)};
}

} // namespace

EggDropLayer::EggDropLayer(Engine::Node& layer, SheetLibrary& sheets)
    : _frames(sheets.GetSheet(PropSheets::Egg)),
      _images(Draw::CreatePool<MaxDrops>("Egg", layer)),
      _glints(Draw::CreatePool<MaxDrops>("Glint", layer)) {}

void EggDropLayer::Drop(const LootDrop& drop) {
    if (!_frames.IsEmpty()) {
        FreeOrOldest(_eggs) = drop;
    }
}

void EggDropLayer::Tick(const SceneFrame& frame) {
    for (std::size_t i = 0; i < MaxDrops; ++i) {
        std::optional<LootDrop>& egg = _eggs[i];
        if (egg && Timeline::Age(frame.Now, egg->Start) >= LifeSeconds) {
            egg.reset();
        }
        if (!egg || frame.Now < egg->Start) {
            _images[i]->SetActive(false);
            _glints[i]->SetActive(false);
            continue;
        }

        const float t = Timeline::Age(frame.Now, egg->Start);
        const Vec2 at = PathAt({frame.ScreenX(egg->World), egg->Height}, t);
        const float alpha = Timeline::FadeOut(t, LifeSeconds, FadeSeconds);
        Draw::Show(*_images[i], Timeline::Loop(_frames, t, Fps), Draw::Around(at, Size),
                   Engine::Colors::White.WithAlpha(alpha));
        Draw::ShowSpark(*_glints[i], at + GlintOffset, GlintSize, UiFactory::Gold.WithAlpha(alpha * GlintAlpha));
    }
}

} // namespace Noruk::Game
