#include "panel/kit/ScrollBar.h"

#include "base/Math.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr float BarWidth = 3;
constexpr float EndGap = 3;

} // namespace

ScrollBar::ScrollBar(Engine::Node& parent, float top, int visibleRows)
    : _track(AddImage(parent, "Bar", Spot::Inset(-BarWidth, top + EndGap, 0, EndGap).Between(1, 1), PanelUi::Border)),
      _thumb(AddImage(_track, "Thumb", {}, PanelUi::Text)),
      _visibleRows(visibleRows) {
    Rewind();
}

void ScrollBar::SetCount(int count) {
    _count = count;
    MoveTo(_first);
}

bool ScrollBar::Scroll(int rows) {
    const int before = _first;
    MoveTo(Base::SaturatingAdd(_first, rows));
    return _first != before;
}

void ScrollBar::MoveTo(int first) {
    _first = std::clamp(first, 0, std::max(0, _count - _visibleRows));
    _track.SetActive(_count > _visibleRows);
    if (_track.IsActive()) {
        const auto level = [this](int row) { return 1 - static_cast<float>(row) / static_cast<float>(_count); };
        _thumb.SetAnchors({0, level(_first + _visibleRows)}, {1, level(_first)});
    }
}

} // namespace Noruk::Game
