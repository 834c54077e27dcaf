#pragma once

#include "engine/canvas/Label.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Noruk::Game {

/// A ring of labels that rise and fade. When all are in use, a new text takes over the oldest. No two overlap:
/// the upper or older one is pushed up, and fades early if that brings it to its ceiling.
class FloatingTextPool {
public:
    struct Style {
        float Scale = 1;
        float Ceiling = 0; ///< a text is gone when its upper edge gets to this height
    };

    FloatingTextPool(Engine::Node& parent, float fontSize);

    /// `at` is the middle of the text's lower edge.
    void Spawn(std::string_view text, Engine::Vec2 at, Engine::Color color, double now, const Style& style);
    void Tick(double now);

    [[nodiscard]] bool IsActive() const;

private:
    struct Popup {
        Engine::Label* Label = nullptr;
        Engine::Vec2 Origin;
        Engine::Color Color;
        double Born = 0;
        float Ceiling = 0;

        /// The box around its letters.
        [[nodiscard]] Engine::Rect InkAt(double now) const;
        [[nodiscard]] float RiseAt(double now) const;
    };

    /// All rise at one speed, so what is apart after a spawn stays apart.
    void Untangle(double now);

    float _fontSize;
    std::array<Popup, 12> _popups;
    std::size_t _next = 0;
};

} // namespace Noruk::Game
