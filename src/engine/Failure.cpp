#include "engine/Failure.h"

#include "base/TaggedLog.h"

#include <exception>

namespace Noruk::Engine {

namespace {

constexpr Base::TaggedLog Log{"Host"};

std::string CurrentReason() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "알 수 없는 예외";
    }
}

} // namespace

void LogCurrentException(std::string_view place) {
    Log.Error("{0} 중 예외: {1}", place, CurrentReason());
}

void RepeatedFaultLog::LogCurrentException(std::string_view place, double now) {
    const std::string reason = CurrentReason();
    std::string key = std::string(place) + '\n' + reason;
    if (const auto known = _faults.find(key); known != _faults.end()) {
        Fault& fault = known->second;
        ++fault.Repeats;
        if (now - fault.LoggedAt < QuietSeconds) {
            return;
        }
        Log.Error("{0} 중 예외: {1} ({2}번 더)", place, reason, fault.Repeats);
        fault = {.LoggedAt = now};
        return;
    }
    if (_faults.size() >= MostFaults) {
        _faults.clear();
    }
    _faults.emplace(std::move(key), Fault{.LoggedAt = now});
    Log.Error("{0} 중 예외: {1}", place, reason);
}

} // namespace Noruk::Engine
