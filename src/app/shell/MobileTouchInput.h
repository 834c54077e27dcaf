#pragma once

#include "base/Event.h"
#include "core/RubPressCounter.h"
#include "engine/Input.h"
#include "platform/IWidgetPointer.h"
#include "stage/RubZoneView.h"

#include <optional>
#include <set>

namespace Noruk::Game {

/// Routes the fingers of the portrait screen. One that lands in the zone rubs until it lifts, wherever it slides; one
/// other at a time points at the panel. Off a phone the mouse stands in for a finger. All that it is given must outlive
/// it.
class MobileTouchInput {
public:
    MobileTouchInput(Platform::IWidgetPointer& panel, const Engine::Node& zone, Core::RubPressCounter& counter,
                     RubZoneView& view, bool isPhone);

    Base::Event<Engine::Vec2> TouchBegan;

    /// `timeMs` is for the rate limit, `now` for the view.
    void Tick(const Engine::InputFrame& input, std::uint32_t timeMs, double now);
    [[nodiscard]] bool Touching() const { return _panelFinger || !_zoneFingers.empty(); }
    /// Lets go of every finger, without a tap or a click.
    void Clear();

private:
    [[nodiscard]] std::optional<Engine::TouchPhase> MouseAsFinger(const Engine::InputFrame& input);
    void Route(const Engine::Touch& touch, std::uint32_t timeMs, double now);
    void Rub(const Engine::Touch& touch, std::uint32_t timeMs, double now);
    void Point(const Engine::Touch& touch);
    [[nodiscard]] bool IsOnScreen(Engine::Vec2 point) const;

    Platform::IWidgetPointer& _panel;
    const Engine::Node& _zone;
    Core::RubPressCounter& _counter;
    RubZoneView& _view;
    bool _isPhone;
    std::set<int> _zoneFingers;
    std::optional<int> _panelFinger;
    bool _mouseDown = false;
};

} // namespace Noruk::Game
