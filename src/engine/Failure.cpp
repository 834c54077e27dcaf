#include "engine/Failure.h"

#include "base/TaggedLog.h"

#include <algorithm>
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
        fault.SeenAt = now;
        if (now - fault.LoggedAt < QuietSeconds) {
            ++fault.Unlogged;
            return;
        }
        if (fault.Unlogged > 0) {
            Log.Error("{0} 중 예외: {1} ({2}번 더)", place, reason, fault.Unlogged);
        } else {
            Log.Error("{0} 중 예외: {1}", place, reason);
        }
        fault = {.LoggedAt = now, .SeenAt = now};
        return;
    }
    if (_faults.size() >= MostFaults) {
        _faults.erase(std::ranges::min_element(_faults, {}, [](const auto& entry) { return entry.second.SeenAt; }));
    }
    _faults.emplace(std::move(key), Fault{.LoggedAt = now, .SeenAt = now});
    Log.Error("{0} 중 예외: {1}", place, reason);
}

} // namespace Noruk::Engine
