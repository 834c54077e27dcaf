#pragma once

#include "os/FileSystem.h"

#include <map>

namespace Noruk::Testing {

/// Files in memory, so that thousands of runs cost no disk, and a program can be killed between any two steps.
class MemoryFiles final : public Os::FileSystem {
public:
    std::map<Os::Path, std::string> Contents;
    /// Writes to a file whose name begins like this fail.
    std::optional<std::string> Locked;
    /// After this many more changes the program counts as killed, and changes nothing further.
    std::optional<int> ChangesLeft;
    bool Killed = false;

    bool Exists(const Os::Path& file) override { return Contents.contains(file); }
    std::string Read(const Os::Path& file) override;
    void Write(const Os::Path& file, std::string_view contents, Os::Access access) override;
    void Move(const Os::Path& from, const Os::Path& to) override;
    void Remove(const Os::Path& file) override;

private:
    void BeforeChanging(const Os::Path& file);
};

} // namespace Noruk::Testing
