#include "app/shell/MobileTouchInput.h"

#include "engine/canvas/Canvas.h"

namespace Noruk::Game {

using Engine::TouchPhase;

MobileTouchInput::MobileTouchInput(Platform::IWidgetPointer& panel, const Engine::Node& zone,
                                   Core::RubPressCounter& counter, RubZoneView& view, bool isPhone)
    : _panel(panel), _zone(zone), _counter(counter), _view(view), _isPhone(isPhone) {}

void MobileTouchInput::Tick(const Engine::InputFrame& input, std::uint32_t timeMs, double now) {
    if (_isPhone || !input.Touches.empty()) {
        for (const Engine::Touch& touch : input.Touches) {
            Route(touch, timeMs, now);
        }
    } else if (const auto phase = MouseAsFinger(input)) {
        Route({.Phase = *phase, .Position = input.MousePosition}, timeMs, now);
    } else {
        _panel.PointerMove(input.MousePosition, IsOnScreen(input.MousePosition));
    }
}

void MobileTouchInput::Clear() {
    _zoneFingers.clear();
    _counter.Clear();
    _mouseDown = false;
    if (_panelFinger) {
        Point({.Phase = TouchPhase::Cancelled});
    }
}

std::optional<TouchPhase> MobileTouchInput::MouseAsFinger(const Engine::InputFrame& input) {
    if (input.MousePressed) {
        _mouseDown = true;
        return TouchPhase::Began;
    }
    if (!_mouseDown) {
        return std::nullopt;
    }
    _mouseDown = !input.MouseReleased;
    return _mouseDown ? TouchPhase::Moved : TouchPhase::Ended;
}

void MobileTouchInput::Route(const Engine::Touch& touch, std::uint32_t timeMs, double now) {
    if (touch.Phase == TouchPhase::Began) {
        TouchBegan.Raise(touch.Position);
        if (_zone.IsVisible() && _zone.Contains(touch.Position)) {
            _zoneFingers.insert(touch.Id);
        } else if (!_panelFinger) {
            _panelFinger = touch.Id;
        }
    }
    if (_zoneFingers.contains(touch.Id)) {
        Rub(touch, timeMs, now);
    } else if (_panelFinger == touch.Id) {
        Point(touch);
    }
}

void MobileTouchInput::Rub(const Engine::Touch& touch, std::uint32_t timeMs, double now) {
    const Engine::Vec2 units = touch.Position / _zone.GetCanvas().Scale();
    int presses = 0;
    switch (touch.Phase) {
    case TouchPhase::Began: _counter.Begin(touch.Id, units.X, units.Y); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: presses = _counter.Move(touch.Id, units.X, units.Y, timeMs); break;
    case TouchPhase::Ended: presses = _counter.End(touch.Id, units.X, units.Y, timeMs); break;
    case TouchPhase::Cancelled: _counter.Cancel(touch.Id); break;
    }
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled) {
        _zoneFingers.erase(touch.Id);
    } else {
        _view.Touch(touch.Position, now);
    }
    if (presses > 0) {
        _view.Press(now);
    }
}

void MobileTouchInput::Point(const Engine::Touch& touch) {
    switch (touch.Phase) {
    case TouchPhase::Began:
        _panel.PointerMove(touch.Position, true);
        _panel.PointerDown(touch.Position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: _panel.PointerMove(touch.Position, IsOnScreen(touch.Position)); break;
    case TouchPhase::Ended:
        _panelFinger.reset();
        _panel.PointerUp(touch.Position, IsOnScreen(touch.Position));
        if (_isPhone) {
            _panel.PointerMove(touch.Position, false); // A lifted finger hovers over nothing.
        }
        break;
    case TouchPhase::Cancelled:
        _panelFinger.reset();
        _panel.PointerUp(touch.Position, false);
        break;
    }
}

bool MobileTouchInput::IsOnScreen(Engine::Vec2 point) const {
    return _zone.GetCanvas().Root().Contains(point);
}

} // namespace Noruk::Game
