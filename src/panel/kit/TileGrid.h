#pragma once

#include "panel/kit/Pager.h"
#include "panel/kit/PanelContext.h"

#include <algorithm>
#include <deque>

namespace Noruk::Game {

struct TileGridLayout {
    static constexpr int Rows = 2;
    static constexpr int MinColumns = 3;

    int MaxColumns = MinColumns;
    float ColumnWidth = 0; ///< The room that earns one more column.
    float Top = 0;
    float RowPitch = 0;
    float Height = 0;
    float Gap = 0;
};

/// A list shown two rows at a time over a pager, in as many columns as fit. Its tiles are a pool that is made once; a
/// `Tile` is built from (parent, name, context, extras...) and has a `Rect`.
template <class Tile>
class TileGrid {
public:
    /// The tiles are called `name` and a number. `onTurn` runs when the player has turned the page.
    template <class... Extras>
    TileGrid(Engine::Node& parent, const std::string& name, const PanelContext& context, const TileGridLayout& layout,
             std::function<void()> onTurn, const Extras&... extras)
        : _layout(layout), _pager(parent, context.Buttons, Pager::Look::Grid, Rows * MinColumns, std::move(onTurn)) {
        for (int i = 0; i < Rows * layout.MaxColumns; ++i) {
            _tiles.emplace_back(parent, name + std::to_string(i), context, extras...);
        }
    }

    [[nodiscard]] Pager& Pages() { return _pager; }
    [[nodiscard]] std::deque<Tile>& Tiles() { return _tiles; }

    /// Keeps the first item in view; the tiles need a `Show` afterwards.
    void SetWidth(float width) {
        const int columns = std::clamp(static_cast<int>(width / _layout.ColumnWidth), MinColumns, _layout.MaxColumns);
        _pager.SetPageSize(Rows * columns);
        for (int i = 0; i < _pager.PageSize(); ++i) {
            const int row = i / columns;
            const float top = _layout.Top + static_cast<float>(row) * _layout.RowPitch;
            Spot::Column(i % columns, columns, top, _layout.Height, _layout.Gap).ApplyTo(_tiles[i].Rect());
        }
    }

    /// Calls `fill(tile, item)` for each of the `count` items that is on the page, and hides the other tiles.
    template <class Fill>
    void Show(int count, const Fill& fill) {
        _pager.SetCount(count);
        int slot = 0;
        for (Tile& tile : _tiles) {
            tile.Rect().SetActive(slot < _pager.ItemsShown());
            if (tile.Rect().IsActive()) {
                fill(tile, _pager.First() + slot);
            }
            ++slot;
        }
    }

private:
    static constexpr int Rows = TileGridLayout::Rows;
    static constexpr int MinColumns = TileGridLayout::MinColumns;

    TileGridLayout _layout;
    Pager _pager;
    std::deque<Tile> _tiles;
};

} // namespace Noruk::Game
