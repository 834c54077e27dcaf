#pragma once

#include "panel/kit/TileGrid.h"
#include "panel/pages/pet/PetCard.h"
#include "panel/pages/pet/PetModel.h"

namespace Noruk::Game {

/// What the two views of the Pet page share: a layer with a title beside the page's chips, and a paged grid of cards.
class PetView {
public:
    /// What the page's chips take of the top row.
    static constexpr float ChipRoom = 80;
    static constexpr float TopRowHeight = 24;

    PetView(const PetView&) = delete;
    PetView& operator=(const PetView&) = delete;
    virtual ~PetView() = default;

    [[nodiscard]] Engine::Node& Rect() const { return _root; }

    /// Redraws whatever has changed since the last time.
    virtual void Follow() = 0;
    /// For a change that `Follow` does not watch.
    virtual void Invalidate() = 0;

    void SetWidth(float width) {
        _grid.SetWidth(width);
        Invalidate();
    }
    void TurnPage(int pages) { _grid.Pages().Turn(pages); }
    void Animate(double time) {
        for (PetCard& card : _grid.Tiles()) {
            card.Animate(time);
        }
    }

protected:
    PetView(Engine::Node& page, std::string name, const PanelContext& context, const TileGridLayout& layout,
            const Spot& cardLabelAt)
        : _root(AddLayer(page, std::move(name))),
          _title(AddLabel(
              _root, "Title",
              {.At = Spot::Row(ChipRoom, 0, 0, TopRowHeight), .Color = PanelUi::Muted, .MinSize = SmallestFontSize})),
          _grid(
              _root, "Pet", context, layout, [this] { Invalidate(); }, cardLabelAt) {}

    [[nodiscard]] Engine::Label& Title() const { return _title; }
    [[nodiscard]] TileGrid<PetCard>& Grid() { return _grid; }

private:
    Engine::Node& _root;
    Engine::Label& _title;
    TileGrid<PetCard> _grid;
};

} // namespace Noruk::Game
