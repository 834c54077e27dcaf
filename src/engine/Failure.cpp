#include "engine/Failure.h"

#include "base/TaggedLog.h"

#include <exception>

namespace Noruk::Engine {

namespace {

constexpr Base::TaggedLog Log{"Host"};

} // namespace

void LogCurrentException(std::string_view place) {
    std::string reason = "알 수 없는 예외";
    try {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log.Error("{0} 중 예외: {1}", place, reason);
}

} // namespace Noruk::Engine
