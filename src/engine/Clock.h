#pragma once

namespace Noruk::Engine {

/// The host's clocks, in seconds.
class Clock {
public:
    virtual ~Clock() = default;

    /// Frame time: from the program's start to the beginning of this frame.
    [[nodiscard]] virtual double Now() const = 0;
    /// From the beginning of the previous frame to the beginning of this one.
    [[nodiscard]] virtual double Delta() const = 0;
    /// From the program's start to this moment; unlike `Now`, it moves on during a frame.
    [[nodiscard]] virtual double RealTime() const = 0;
    /// The PC clock, which the player can set.
    [[nodiscard]] virtual double UnixSeconds() const = 0;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    static constexpr double DefaultUnixSeconds = 1'750'000'000;

    /// Begins a frame that many seconds later.
    void Advance(double seconds) {
        _delta = seconds;
        _now += seconds;
        _held = 0;
    }
    /// Lets real time run on within this frame, as a modal dialog does; the next frame should begin no sooner.
    void Hold(double seconds) { _held += seconds; }

    void SetUnixSeconds(double seconds) { _unixAtStart = seconds - _now; }

    [[nodiscard]] double Now() const override { return _now; }
    [[nodiscard]] double Delta() const override { return _delta; }
    [[nodiscard]] double RealTime() const override { return _now + _held; }
    [[nodiscard]] double UnixSeconds() const override { return _unixAtStart + _now; }

private:
    double _now = 0;
    double _delta = 0;
    double _held = 0;
    double _unixAtStart = DefaultUnixSeconds;
};

} // namespace Noruk::Engine
