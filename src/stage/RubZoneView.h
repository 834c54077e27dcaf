#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

#include <array>
#include <cstddef>

namespace Noruk::Game {

/// The portrait layout's rub zone: an invitation to rub, a fading trail behind the fingers and a flash of the paper
/// for each press. It only shows; it counts nothing.
class RubZoneView {
public:
    /// Builds itself inside the zone, whose own colour is the paper.
    explicit RubZoneView(Engine::Image& zone);

    /// A finger is at this screen point.
    void Touch(Engine::Vec2 screen, double now);
    /// Rubbing just made a press.
    void Press(double now);
    void Tick(double now, bool touching);

private:
    static constexpr std::size_t TrailCount = 40;

    Engine::Image& _paper;
    Engine::Label& _label;
    std::array<Engine::Image*, TrailCount> _dots;
    std::array<double, TrailCount> _dotAt{};
    std::size_t _next = 0;
    double _flashUntil = 0;
};

} // namespace Noruk::Game
