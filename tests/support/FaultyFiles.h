#pragma once

#include "os/FileSystem.h"

#include <functional>
#include <limits>

namespace Noruk::Testing {

/// The real disk, failing whenever `Fails` says so. A failed write leaves half of its contents, as a full disk does.
class FaultyFiles final : public Os::FileSystem {
public:
    std::function<bool(const Os::Path& file)> Fails;
    /// A write of more bytes than this fails, as on a nearly full disk.
    std::size_t Room = std::numeric_limits<std::size_t>::max();

    std::string Read(const Os::Path& file) override {
        Check(file);
        return FileSystem::Read(file);
    }

    void Write(const Os::Path& file, std::string_view contents, Os::Access access) override {
        FileSystem::Write(file, contents.substr(0, contents.size() / 2), access);
        Check(file);
        if (contents.size() > Room) {
            throw Os::FileError(Os::ToText(file.filename()) + ": no room left");
        }
        FileSystem::Write(file, contents, access);
    }

    void Move(const Os::Path& from, const Os::Path& to) override {
        Check(to);
        FileSystem::Move(from, to);
    }

private:
    void Check(const Os::Path& file) const {
        if (Fails && Fails(file)) {
            throw Os::FileError("injected fault");
        }
    }
};

} // namespace Noruk::Testing
