#include "stage/overlays/RefillWave.h"

#include "stage/kit/Draw.h"
#include "stage/scene/StageLayout.h"

namespace Noruk::Game {
namespace {

using StageLayout::ContactX;
using StageLayout::GroundY;

constexpr float Seconds = 0.5F;
constexpr float FlashSeconds = 0.3F;

} // namespace

RefillWave::RefillWave(Engine::Node& parent)
    : _root(UiFactory::CreateLayer("Refill", parent)),
      _wave(Draw::CreateHidden("RechargeWave", _root)),
      _sparks(Draw::CreatePool<10>("Spark", _root)),
      _playhead(_root) {}

void RefillWave::Play(double now) {
    _playhead.Play(now, Seconds);
}

void RefillWave::Tick(double now) {
    const auto age = _playhead.Advance(now);
    if (!age) {
        return;
    }
    const float t = *age;
    _root.SetGroupAlpha(Timeline::FadeOut(t, Seconds, Seconds));

    const float width = 30 + 75 * t;
    Draw::Show(_wave, {ContactX - width / 2, GroundY + 2 + 8 * t, width, 2}, UiFactory::Red);

    // A V that opens as it rises.
    for (int i = 0; i < std::ssize(_sparks); ++i) {
        const auto rank = static_cast<float>(i);
        const float side = i % 2 == 0 ? -1 : 1;
        Draw::ShowSpark(*_sparks[i], {ContactX + side * (8 + 2 * rank + 22 * t), GroundY + 10 + 3 * rank + 25 * t}, 2,
                        i % 3 == 0 ? UiFactory::Red : UiFactory::Gold);
    }
}

float RefillWave::Flash(double now) const {
    return IsActive() ? Timeline::FadeOut(_playhead.Age(now), FlashSeconds, FlashSeconds) : 0;
}

} // namespace Noruk::Game
