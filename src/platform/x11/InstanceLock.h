#pragma once

#include "os/Path.h"

namespace Noruk::Platform {

/// An exclusive lock on a file. The system lets go of it when the process ends, however it ends, and a program
/// started from this one does not inherit it.
class InstanceLock {
public:
    explicit InstanceLock(const Os::Path& file);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// False only when another holds the lock for all that time: where no lock can be had, the game runs unguarded.
    [[nodiscard]] bool Acquire(int waitMilliseconds) const;

private:
    int _file;
};

} // namespace Noruk::Platform
