#pragma once

#include "platform/input/WidgetClick.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace Noruk::Platform {

/// A fixed ring of clicks between one thread that pushes and one that pops. Neither ever waits for the other.
class ClickQueue {
public:
    /// Far more than a hand makes in a frame: the ring only fills while nobody reads it.
    static constexpr std::size_t Capacity = 256;

    /// Drops the click when the ring is full.
    void Push(const WidgetClick& click) {
        const std::size_t pushed = _pushed;
        if (pushed - _popped < Capacity) {
            _ring[pushed % Capacity] = click;
            _pushed = pushed + 1;
        }
    }

    [[nodiscard]] std::optional<WidgetClick> TryPop() {
        const std::size_t popped = _popped;
        if (popped == _pushed) {
            return std::nullopt;
        }
        const WidgetClick click = _ring[popped % Capacity];
        _popped = popped + 1;
        return click;
    }

    /// For the thread that pops.
    void Clear() { _popped = _pushed.load(); }

private:
    std::array<WidgetClick, Capacity> _ring{};
    std::atomic<std::size_t> _pushed = 0;
    std::atomic<std::size_t> _popped = 0;
};

} // namespace Noruk::Platform
