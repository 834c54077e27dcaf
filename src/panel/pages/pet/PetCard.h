#pragma once

#include "panel/kit/PanelContext.h"
#include "panel/kit/ProgressBar.h"
#include "panel/pages/pet/PetFace.h"
#include "ui/Sheet.h"

namespace Noruk::Game {

/// One pet of either grid. A click raises the command of the face last shown.
class PetCard {
public:
    PetCard(Engine::Node& parent, std::string name, const PanelContext& context, const Spot& labelAt);
    PetCard(const PetCard&) = delete;
    PetCard& operator=(const PetCard&) = delete;

    [[nodiscard]] Engine::Node& Rect() const { return _button.Rect(); }

    void Show(const PetFace& face);
    /// The portrait moves while the card is chosen, hovered or wobbling.
    void Animate(double time);

private:
    struct Badge {
        Badge(Engine::Node& card, const std::string& name, const Spot& at, const LabelSpec& label);
        void Show(const PetFace::Badge& badge) const;

        Engine::Image& Plate;
        Engine::Label& Label;
    };

    SheetLibrary& _sheets;
    UiButton& _button;
    Engine::Image& _portrait;
    Badge _state;
    Badge _level;
    ProgressBar _levelBar;
    Sheet _frames;
    int _frame = 0;
    bool _wobbles = false;
    int _command = 0;
};

} // namespace Noruk::Game
