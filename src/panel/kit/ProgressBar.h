#pragma once

#include "panel/kit/Elements.h"

namespace Noruk::Game {

/// A track with a child named "Fill" that grows from its left end. It starts empty.
class ProgressBar {
public:
    /// `inset` keeps the fill that far inside the track's top, bottom and left edges.
    ProgressBar(Engine::Node& parent, std::string name, const Spot& at, Engine::Color fill, float inset = 0);

    /// The track: place it or hide it.
    [[nodiscard]] Engine::Node& Rect() const { return _track; }

    /// Clamped to 0..1.
    void SetFraction(double fraction);
    void SetColor(Engine::Color fill) { _fill.SetColor(fill); }

private:
    Engine::Image& _track;
    Engine::Image& _fill;
    float _inset;
};

} // namespace Noruk::Game
