#pragma once

#include "engine/canvas/Label.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Noruk::Game {

/// A ring of labels that rise and fade. When all are in use, a new text takes over the oldest.
class FloatingTextPool {
public:
    FloatingTextPool(Engine::Node& parent, float fontSize);

    /// `at` is the middle of the text's lower edge; `scale` multiplies the pool's font size.
    void Spawn(std::string_view text, Engine::Vec2 at, Engine::Color color, double now, float scale = 1);
    void Tick(double now);

    [[nodiscard]] bool IsActive() const;

private:
    struct Popup {
        Engine::Label* Label = nullptr;
        Engine::Vec2 Origin;
        Engine::Color Color;
        double Born = 0;
    };

    float _fontSize;
    std::array<Popup, 12> _popups;
    std::size_t _next = 0;
};

} // namespace Noruk::Game
