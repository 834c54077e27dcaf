#include "engine/Failure.h"

#include "base/Format.h"
#include "base/Log.h"

#include <exception>

namespace Noruk::Engine {

void LogCurrentException(std::string_view place) {
    std::string reason = "알 수 없는 예외";
    try {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Base::Log::Error(Base::Format("[Host] {0} 중 예외: {1}", place, reason));
}

} // namespace Noruk::Engine
