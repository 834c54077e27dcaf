#include "stage/actors/EmberTrail.h"

#include "stage/kit/Draw.h"

#include <cmath>

namespace Noruk::Game {
namespace {

constexpr double Interval = 0.1;
constexpr float RiseSpeed = 14;
constexpr float MaxDrift = 3;
constexpr float MinLife = 0.45F;
constexpr float MaxLife = 0.75F;
constexpr float FromGrip = 0.25F;
constexpr Engine::Color Hot{1, 0.59F, 0.47F, 1};
constexpr float HotUntil = 0.3F;
constexpr float WarmUntil = 0.7F;

} // namespace

EmberTrail::EmberTrail(Engine::Node& parent) : _images(Draw::CreatePool<Count>("Ember", parent)) {}

void EmberTrail::Feed(Engine::Vec2 grip, Engine::Vec2 tip, double now) {
    if (now < _nextBirth) {
        return;
    }
    Ember& ember = _embers[_nextSlot];
    ember.Born = now;
    ember.Origin = grip + (tip - grip) * _random.Between(FromGrip, 1);
    ember.Life = _random.Between(MinLife, MaxLife);
    ember.Speed = {_random.Jitter(MaxDrift), RiseSpeed};

    _nextSlot = (_nextSlot + 1) % Count;
    _nextBirth = now + Interval;
}

void EmberTrail::Show(Engine::Color warm, Engine::Color cool, double now) {
    for (std::size_t i = 0; i < Count; ++i) {
        const Ember& ember = _embers[i];
        const float age = Timeline::Age(now, ember.Born);
        if (!Timeline::During(age, 0, ember.Life)) {
            _images[i]->SetActive(false);
            continue;
        }
        const float phase = age / ember.Life;
        const Engine::Color cooled = phase < WarmUntil ? warm : cool;
        const Engine::Vec2 at = ember.Origin + ember.Speed * age;
        Draw::ShowSpark(*_images[i], {std::nearbyint(at.X), std::nearbyint(at.Y)}, 1, phase < HotUntil ? Hot : cooled);
    }
}

void EmberTrail::Hide() {
    for (Engine::Image* image : _images) {
        image->SetActive(false);
    }
}

} // namespace Noruk::Game
