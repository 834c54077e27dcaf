#pragma once

#include "ui/PanelUi.h"

#include <optional>
#include <string>

namespace Noruk::Game {

/// What a card says of a pet.
struct PetFace {
    /// In a corner; none while its text is empty.
    struct Badge {
        std::string Text;
        Engine::Color Ink = PanelUi::Text;
        Engine::Color Plate = PanelUi::Background;
    };

    std::string Label = "???";
    std::string Hint;
    std::string Tooltip;
    int Command = 0;
    bool Owned = false;
    bool Chosen = false; ///< At the hero's side.

    std::string Sheet;
    float PortraitSize = 0;
    float PortraitTop = 0;
    bool Faint = false;
    bool Wobbles = false; ///< Moves without being chosen or hovered.

    Badge State;
    Badge Level;
    std::optional<double> LevelShare; ///< Of the top level; none for no bar.
};

} // namespace Noruk::Game
