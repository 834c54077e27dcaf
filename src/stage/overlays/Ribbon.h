#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

#include <string_view>

namespace Noruk::Game {

/// A strip of paper under the HUD with a title, a line of detail and a coloured rule along its lower edge.
class Ribbon {
public:
    /// A band across the ribbon.
    struct Row {
        float Y = 0;
        float Height = 0;
    };

    struct Style {
        float MaxWidth = 0;
        float SideGap = 0; ///< kept free at each side of a narrow stage
        float Height = 0;
        float TextInset = 0;
        Row Rule;
        Row Title;
        Row Detail;
        float TitleFontSize = 0;
        Engine::Color DetailColor;
    };

    /// It starts hidden.
    Ribbon(Engine::Node& parent, const Style& style);

    void SetTexts(std::string_view title, std::string_view detail, Engine::Color accent);
    /// Centres it at the top of an area of that size, and moves it by `shift`.
    void Place(Engine::Vec2 area, Engine::Vec2 shift);

    [[nodiscard]] Engine::Node& Root() const { return _paper; }

private:
    Style _style;
    Engine::Image& _paper;
    Engine::Image& _rule;
    Engine::Label& _title;
    Engine::Label& _detail;
};

} // namespace Noruk::Game
