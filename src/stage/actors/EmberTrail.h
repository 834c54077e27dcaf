#pragma once

#include "engine/canvas/Image.h"
#include "stage/kit/DecorRandom.h"
#include "stage/kit/Timeline.h"

#include <array>
#include <cstddef>

namespace Noruk::Game {

/// Single glowing pixels that come off a blade, rise and cool.
class EmberTrail {
public:
    explicit EmberTrail(Engine::Node& parent);

    /// Sheds an ember somewhere along the blade, when the next one is due.
    void Feed(Engine::Vec2 grip, Engine::Vec2 tip, double now);
    /// An ember is first nearly white, then `warm`, then `cool`.
    void Show(Engine::Color warm, Engine::Color cool, double now);
    void Hide();

private:
    struct Ember {
        double Born = Timeline::Never;
        float Life = 1;
        Engine::Vec2 Origin;
        Engine::Vec2 Speed;
    };

    static constexpr std::size_t Count = 10;

    std::array<Engine::Image*, Count> _images;
    std::array<Ember, Count> _embers;
    std::size_t _nextSlot = 0;
    double _nextBirth = 0;
    DecorRandom _random;
};

} // namespace Noruk::Game
