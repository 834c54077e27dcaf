#pragma once

#include "panel/kit/ButtonRegistry.h"

#include <vector>

namespace Noruk::Game {

/// A row of small tabs inside a page, of which at most one is selected. Chips count from 0 in the order of adding.
class ChipRow {
public:
    static constexpr float ChipHeight = 22;

    struct Chip {
        std::string Name;
        std::string Label;
        std::string Tooltip;
        float Width = 0; ///< Chips with a width line up from the parent's top-left corner; the others need `Spread`.
        std::function<void()> OnClick;
    };

    ChipRow(Engine::Node& parent, ButtonRegistry& buttons) : _parent(parent), _buttons(buttons) {}

    UiButton& Add(Chip chip);

    [[nodiscard]] UiButton& operator[](int index) const { return *_chips.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] int Count() const { return static_cast<int>(_chips.size()); }

    /// An index that no chip has selects none.
    void Select(int index);
    /// Shares the parent's width, less `right`, equally among the active chips.
    void Spread(float top, float height, float gap, float right = 0);

    /// The largest whole font size up to `size` at which every active chip's label fits `width`.
    [[nodiscard]] float FittingFontSize(float size, float width) const;
    void SetFontSize(float size);

private:
    Engine::Node& _parent;
    ButtonRegistry& _buttons;
    std::vector<UiButton*> _chips;
    float _nextLeft = 0;
};

} // namespace Noruk::Game
