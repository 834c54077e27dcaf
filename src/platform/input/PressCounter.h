#pragma once

#include "core/MacroPatternDetector.h"
#include "core/PressFilter.h"
#include "core/PressRateLimiter.h"
#include "platform/desktop/InputSource.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace Noruk::Platform {

/// The hook's thread adds to these; the main thread reads them.
struct PressCounts {
    std::atomic<std::int64_t> Accepted = 0;
    std::atomic<std::int64_t> RateLimited = 0;
    std::atomic<std::int64_t> Injected = 0;
    std::atomic<std::int64_t> MacroSuspect = 0;
    std::atomic<std::int64_t> Faults = 0;
};

/// Decides what a press counts as. The first that applies wins: injected, the repeat of a held key (counted nowhere),
/// too regular for a hand, over the rate limit, accepted.
///
/// It runs inside the whole desktop's input path, so it allocates nothing and takes no lock.
class PressCounter {
public:
    PressCounter(PressCounts& counts, int pressesPerSecond, int pressBurst);

    void Handle(const InputEvent& event);

private:
    static constexpr std::size_t KeyCount = Core::PressFilter::KeyCount;
    static constexpr std::size_t ButtonCount = 4;

    void PressKey(const InputEvent& event);
    void ReleaseKey(const InputEvent& event);
    void PressButton(const InputEvent& event);
    void Count(std::uint32_t timeMs, bool suspect);
    [[nodiscard]] std::optional<double>& DownSince(MouseButton button);

    PressCounts& _counts;
    Core::PressFilter _filter;
    Core::PressRateLimiter _limiter;
    Core::MacroPatternDetector _keyPattern;
    Core::MacroPatternDetector _mousePattern;
    std::array<std::optional<double>, KeyCount> _keyDownMs{};
    std::array<std::optional<double>, ButtonCount> _buttonDownMs{};
    std::optional<int> _lastKey;
    bool _mouseMoved = false;
};

} // namespace Noruk::Platform
