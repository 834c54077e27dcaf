#pragma once

namespace Noruk::Game {

/// Something to do every so many seconds, counted from the frame in which it was last due. 0 seconds is never.
class Interval {
public:
    Interval(double seconds, double from) : _seconds(seconds), _due(from + seconds) {}

    /// True once for each time that it falls due.
    [[nodiscard]] bool Take(double now) {
        const bool due = _seconds > 0 && now >= _due;
        if (due) {
            _due = now + _seconds;
        }
        return due;
    }

private:
    double _seconds;
    double _due;
};

} // namespace Noruk::Game
