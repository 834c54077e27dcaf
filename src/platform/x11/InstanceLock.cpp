#include "platform/x11/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace Noruk::Platform {

InstanceLock::InstanceLock(const Os::Path& file)
    : _file(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

InstanceLock::~InstanceLock() {
    if (_file >= 0) {
        close(_file);
    }
}

bool InstanceLock::Acquire(int waitMilliseconds) const {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds RetryInterval{50};
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    while (flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(RetryInterval);
    }
    return true;
}

} // namespace Noruk::Platform
