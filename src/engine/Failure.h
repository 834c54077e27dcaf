#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Noruk::Engine {

/// For a `catch (...)` block: logs the exception in flight as an error in `place`, so that the game can go on.
void LogCurrentException(std::string_view place);

/// For a `catch (...)` block that may be reached on every frame: a fault is logged the first time, and then at most
/// once a minute with the number of times that it came back unlogged since its last line. Faults are told apart by
/// place and reason; one that stops coming back reports its last count when it next comes.
class RepeatedFaultLog {
public:
    static constexpr double QuietSeconds = 60;

    /// `now` is in seconds of a clock that does not go back.
    void LogCurrentException(std::string_view place, double now);

private:
    struct Fault {
        double LoggedAt = 0;
        double SeenAt = 0;
        int Unlogged = 0;
    };

    /// Reasons that carry a changing number make a new fault each time; they are logged anyway, and this bounds them.
    /// Beyond it, the fault seen least recently is forgotten, so that those that keep coming keep their counts.
    static constexpr std::size_t MostFaults = 64;

    std::map<std::string, Fault, std::less<>> _faults;
};

} // namespace Noruk::Engine
