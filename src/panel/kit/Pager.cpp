#include "panel/kit/Pager.h"

#include "base/Math.h"
#include "core/L.h"
#include "panel/kit/Elements.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr float Top = 198;
constexpr float Height = 24;

Spot CaptionSpot(Pager::Look look) {
    const float inset = look == Pager::Look::Grid ? 38 : 32;
    return Spot::Inset(inset, 0, inset, 0);
}

} // namespace

Pager::Pager(Engine::Node& parent, ButtonRegistry& buttons, Look look, int pageSize, std::function<void()> onTurn)
    : _look(look),
      _pageSize(pageSize),
      _onTurn(std::move(onTurn)),
      _root(AddLayer(parent, "Pager", Spot::Row(0, 0, Top, Height))),
      _previous(AddArrow(buttons, -1)),
      _next(AddArrow(buttons, +1)),
      _caption(
          AddLabel(_root, "Page", {.At = CaptionSpot(look), .Color = PanelUi::Muted, .Align = Engine::Align::Center})) {
    ShowPage(0);
}

UiButton& Pager::AddArrow(ButtonRegistry& buttons, int direction) {
    const bool next = direction > 0;
    ButtonSpec spec{.Label = next ? ">" : "<", .OnClick = [this, direction] { Turn(direction); }};
    float width = 28;
    if (_look == Look::Grid) {
        width = 32;
        spec.Kind = UiButton::Kind::Card;
        spec.Size = 20;
        spec.Label = next ? "›" : "‹";
        spec.Tooltip = next ? L::T("다음 페이지") : L::T("이전 페이지");
    }
    spec.At = next ? Spot::TopRight(0, 0, width, Height) : Spot::TopLeft(0, 0, width, Height);
    return buttons.Add(_root, next ? "Next" : "Previous", std::move(spec));
}

int Pager::ItemsShown() const {
    return std::min(_pageSize, _count - First());
}

void Pager::SetCount(int count) {
    _count = count;
    ShowPage(_page);
}

void Pager::SetPageSize(int pageSize) {
    const int first = First();
    _pageSize = pageSize;
    ShowItem(first);
}

void Pager::ShowItem(int index) {
    ShowPage(index / _pageSize);
}

void Pager::Turn(int pages) {
    const int before = _page;
    ShowPage(Base::SaturatingAdd(_page, pages));
    if (_page != before) {
        _onTurn();
    }
}

int Pager::PageCount() const {
    return std::max(0, _count - 1) / _pageSize + 1;
}

void Pager::ShowPage(int page) {
    const int pages = PageCount();
    _page = std::clamp(page, 0, pages - 1);
    _previous.SetInteractable(_page > 0);
    _next.SetInteractable(_page + 1 < pages);
    if (_look == Look::List) {
        _caption.SetText(Base::Format("{0} / {1}", _page + 1, pages));
    } else {
        _caption.SetText(_count == 0 ? L::T("0개") : L::F("{0}/{1}  {2}개", _page + 1, pages, _count));
    }
}

} // namespace Noruk::Game
