#pragma once

#include "panel/kit/Spot.h"
#include "ui/PanelUi.h"

#include <string>

// The still parts that pages are made of. Each call adds a placed child, which its parent owns.
namespace Noruk::Game {

/// How far text may shrink and still be read.
inline constexpr float SmallestFontSize = 8;

/// One line of rich text that ends in an ellipsis when it is too long, unless `Wrap` is set.
struct LabelSpec {
    Spot At;
    float Size = 12;
    Engine::Color Color = PanelUi::Text;
    Engine::Align Align = Engine::Align::Left;
    std::string Text;
    float MinSize = 0; ///< Above 0, the text shrinks this far before it is cut.
    bool Wrap = false;
};

Engine::Node& AddLayer(Engine::Node& parent, std::string name, const Spot& at = {});
Engine::Image& AddImage(Engine::Node& parent, std::string name, const Spot& at, Engine::Color color);
Engine::Label& AddLabel(Engine::Node& parent, std::string name, const LabelSpec& spec);

/// Why a list has nothing to show, centred and wrapped. It is never mark-up, since a server may have worded it.
Engine::Label& AddStatus(Engine::Node& parent, std::string name, const Spot& at);
/// Pixel art that keeps its proportions. It shows nothing until it has a sprite.
Engine::Image& AddIcon(Engine::Node& parent, std::string name, const Spot& at);

/// A one-unit frame around a child named "Paper". Returns the frame.
Engine::Image& AddCard(Engine::Node& parent, std::string name, const Spot& at, Engine::Color frame = PanelUi::Border,
                       Engine::Color paper = PanelUi::Background);

/// The green dot that says there is something to do, `inset` from its parent's top-right corner. It starts inactive.
Engine::Image& AddReadyDot(Engine::Node& parent, float inset);

} // namespace Noruk::Game
