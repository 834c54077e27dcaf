#include "panel/frame/PointerRouter.h"

#include "panel/kit/DragArea.h"

#include <cmath>
#include <utility>

namespace Noruk::Game {

namespace {

/// How far, in canvas units, a press may wander and still click.
constexpr float MaxDrift = 8;
constexpr double TooltipDelaySeconds = 0.45;

} // namespace

PointerRouter::PointerRouter(const Engine::Node& root, const PanelContext& context, const PageStack& pages,
                             PanelTooltip& tooltip)
    : _root(root), _context(context), _pages(pages), _tooltip(tooltip) {}

bool PointerRouter::Down(Engine::Vec2 screen) {
    if (_pressed || _dragged) {
        Clear(); // The last release never arrived.
    }
    if (IsBlocked()) {
        return true;
    }
    if (!IsOverPanel(screen)) {
        return false;
    }
    if (_tooltip.Contains(screen)) {
        Clear();
        return true;
    }
    if (UiButton* button = _context.Buttons.At(screen)) {
        Press(*button, screen);
        return true;
    }
    DragArea* area = ShownPage().GetDragArea();
    if (!area || !area->Contains(screen)) {
        return false;
    }
    Clear();
    _dragged = area;
    area->BeginDrag(screen);
    return true;
}

void PointerRouter::Press(UiButton& button, Engine::Vec2 screen) {
    if (button.Interactable()) {
        Hover(&button);
        _pressed = &button;
        _pressOrigin = screen;
        _pressCanceled = false;
        _hoverPressed = true;
        _tooltip.Hide();
        button.SetPointer(true, true);
    }
}

void PointerRouter::Move(Engine::Vec2 screen, bool inside) {
    if (IsBlocked()) {
        Clear();
        return;
    }
    if (_dragged) {
        _dragged->Drag(screen);
        return;
    }
    CancelPressIfDrifted(screen);
    const bool overPanel = inside && IsOverPanel(screen);
    Hover(overPanel ? _context.Buttons.At(screen) : nullptr);
    if (DragArea* area = ShownPage().GetDragArea()) {
        area->SetHovered(overPanel && !_hovered && area->Contains(screen));
    }
}

void PointerRouter::CancelPressIfDrifted(Engine::Vec2 screen) {
    if (!_pressed) {
        return;
    }
    const Engine::Vec2 drift = _root.FromScreen(screen) - _root.FromScreen(_pressOrigin);
    if (std::hypot(drift.X, drift.Y) > MaxDrift) {
        _pressCanceled = true;
        _pressed->SetPointer(false, false);
    }
}

void PointerRouter::Hover(UiButton* button) {
    if (button == _hovered) {
        return;
    }
    if (_hovered) {
        _hovered->SetPointer(false, _hovered == _pressed);
    }
    _hovered = button;
    _hoverSince = _context.Clock();
    _hoverPressed = false;
    _tooltip.Hide();
    if (_hovered) {
        _hovered->SetPointer(true, _hovered == _pressed);
    }
}

// The state is settled before anything is clicked or ended: a handler may call back into the panel.
void PointerRouter::Up(Engine::Vec2 screen, bool inside) {
    if (DragArea* area = std::exchange(_dragged, nullptr)) {
        area->EndDrag(screen);
    } else if (UiButton* button = std::exchange(_pressed, nullptr)) {
        button->SetPointer(button == _hovered, false);
        if (!_pressCanceled && inside && button->Contains(screen)) {
            button->Click();
        }
    }
}

void PointerRouter::Wheel(int notches) {
    if (notches == 0 || !_root.IsActive() || IsBlocked()) {
        return;
    }
    DragArea* area = ShownPage().GetDragArea();
    if (!area || !area->TakeWheel(notches)) {
        Clear();
        ShownPage().Scroll(-notches);
    }
}

void PointerRouter::Clear() {
    for (UiButton* button : {std::exchange(_hovered, nullptr), std::exchange(_pressed, nullptr)}) {
        if (button) {
            button->SetPointer(false, false);
        }
    }
    _tooltip.Hide();
    _dragged = nullptr;
    if (DragArea* area = ShownPage().GetDragArea()) {
        area->Cancel();
    }
}

void PointerRouter::TickTooltip(double now) {
    if (_hovered && !_pressed && !_hoverPressed && now - _hoverSince >= TooltipDelaySeconds) {
        _tooltip.ShowFor(*_hovered);
    } else {
        _tooltip.Hide();
    }
}

std::string_view PointerRouter::HoveredHint() const {
    return _hovered ? std::string_view(_hovered->Hint()) : std::string_view();
}

} // namespace Noruk::Game
