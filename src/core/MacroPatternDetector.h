#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Noruk::Core {

/// Spots presses too regular for a hand: even intervals, together with either even hold times or a cue of the caller's
/// choosing (the same key again, a mouse that has not moved). It only reports, and never allocates.
class MacroPatternDetector {
public:
    static constexpr std::size_t Window = 64;
    static constexpr double Share = 0.9;
    static constexpr double IntervalTolerance = 0.03;
    static constexpr double HoldTolerance = 0.1;
    static constexpr double MinToleranceMs = 10.0;

    /// Records a press and returns the new IsSuspect.
    bool Press(double timeMs, bool cue);
    /// Records how long a key or button was held; the verdict changes only with the next press.
    void Release(double holdMs);

    [[nodiscard]] bool IsSuspect() const { return _isSuspect; }

private:
    /// The last Window values, in no particular order.
    template <class Value>
    struct Ring {
        std::array<Value, Window> Values{};
        std::size_t Next = 0;
        bool Full = false;

        void Push(Value value) {
            Values[Next] = value;
            Next = (Next + 1) % Window;
            Full = Full || Next == 0;
        }
    };

    [[nodiscard]] static bool IsConcentrated(const Ring<double>& ring, double tolerance);

    Ring<double> _intervals;
    Ring<double> _holds;
    Ring<bool> _cues;
    std::optional<double> _lastPressMs;
    bool _isSuspect = false;
};

} // namespace Noruk::Core
