#include "panel/reveal/RewardStream.h"

#include "panel/reveal/BoxPrize.h"
#include "panel/reveal/ChestArt.h"
#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr int MostColumns = 9;
constexpr int MostRows = 3;
constexpr Engine::Vec2 SmallestCell{38, 36};
constexpr Engine::Margins GridMargin{.Left = 6, .Top = 34, .Right = 6, .Bottom = 22};
constexpr double StreamFinishSeconds = 0.42;

constexpr Engine::Vec2 GridSize(Engine::Vec2 stream) {
    return stream - Engine::Vec2{GridMargin.Left + GridMargin.Right, GridMargin.Top + GridMargin.Bottom};
}

/// The pace picks up over the first few weapons, and lingers a little on a rare one.
double PauseAfter(int index, Core::WeaponGrade grade) {
    return std::max(0.055, 0.085 - 0.006 * index) + 0.012 * GradeRank(grade);
}

} // namespace

RewardStream::RewardStream(Engine::Node& parent, SheetLibrary& sheets)
    : _sheets(sheets),
      _root(AddLayer(parent, "RewardStream")),
      _chest(AddIcon(_root, "Chest", Spot::TopLeft(4, 2, 28, 28))),
      _progress(AddImage(AddLayer(_root, "Track", Spot::Row(4, 4, 29, 2)), "Progress", {}, PanelUi::Accent)),
      _count(AddLabel(_root, "Count", {.At = Spot::Row(38, 6, 4, 22), .Size = 13})),
      _detail(AddLabel(_root, "Detail",
                       {.At = {Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight, {4, 2}, {-4, 20}},
                        .Size = 10,
                        .Align = Engine::Align::Center})) {
    _chest.SetSprite(ChestArt(sheets).Open);
    for (int slot = 0; slot < MostColumns * MostRows; ++slot) {
        _tiles.emplace_back(_root, "Reward" + std::to_string(slot));
    }
    End();
}

void RewardStream::Place(const Engine::Rect& rect) {
    const Engine::Vec2 grid = GridSize(rect.Size());
    _columns = std::clamp(static_cast<int>(grid.X / SmallestCell.X), 1, MostColumns);
    _rows = std::clamp(static_cast<int>(grid.Y / SmallestCell.Y), 1, MostRows);
    UiFactory::Place(_root, rect);
    Reflow();
}

void RewardStream::Begin(std::span<const BoxResult> results) {
    End();
    _batch.assign(results.begin(), results.end());
}

void RewardStream::End() {
    _root.SetActive(false);
    _batch = std::vector<BoxResult>();
    _revealed = 0;
    _nextRewardAt = Timeline::Never;
    Reflow();
}

bool RewardStream::Tick(double now) {
    _now = now;
    if (now >= _nextRewardAt) {
        if (_revealed == Total()) {
            return false;
        }
        RevealNext();
    }
    ShowTiles();
    return true;
}

void RewardStream::RevealNext() {
    const int index = _revealed++;
    const BoxResult& result = _batch[index];
    _nextRewardAt = _now + (_revealed == Total() ? StreamFinishSeconds : PauseAfter(index, result.Weapon->Grade));

    FillTile(index, _now);
    _count.SetText(L::T("획득!  ") + Base::Format("{0} / {1}", _revealed, Total()));
    Spot{}.Between(0, static_cast<float>(_revealed) / static_cast<float>(Total())).ApplyTo(_progress);
    _detail.SetText(result.Weapon->Name + "  " + PrizeText(result));
    _detail.SetColor(result.IsNew() ? PanelUi::Success : PanelUi::Text);
    _root.SetActive(true);
}

void RewardStream::FillTile(int index, double arrival) {
    _tiles[index % Capacity()].Fill(_batch[index], _sheets, arrival);
}

void RewardStream::Reflow() {
    for (RewardTile& tile : _tiles) {
        tile.Empty();
    }
    for (int index = std::max(0, _revealed - Capacity()); index < _revealed; ++index) {
        FillTile(index, Timeline::Never);
    }
    ShowTiles();
}

void RewardStream::ShowTiles() {
    const Engine::Vec2 grid = GridSize(_root.Size());
    const Engine::Vec2 cell{grid.X / static_cast<float>(_columns), grid.Y / static_cast<float>(_rows)};
    for (int slot = 0; slot < std::min(_revealed, Capacity()); ++slot) {
        const int column = slot % _columns;
        const int rowsBelow = _rows - 1 - slot / _columns;
        const Engine::Vec2 cells{static_cast<float>(column) + 0.5F, static_cast<float>(rowsBelow) + 0.5F};
        _tiles[slot].Show(Engine::Vec2{GridMargin.Left, GridMargin.Bottom} + cell * cells, _now);
    }
}

} // namespace Noruk::Game
