#include "os/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace Noruk::Os {

namespace {

[[noreturn]] void Fail(const Path& file) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(ToText(file.filename()) + ": " + reason);
}

class OpenFile {
public:
    /// Takes a descriptor that `open` returned, and fails for none.
    OpenFile(const Path& file, int descriptor) : _descriptor(descriptor) {
        if (_descriptor < 0) {
            Fail(file);
        }
    }
    ~OpenFile() {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] int Descriptor() const { return _descriptor; }

    /// Some file systems cannot flush at all, which is no reason to refuse them.
    [[nodiscard]] bool FlushAndClose() {
        return (fsync(_descriptor) == 0 || errno == EINVAL) && close(std::exchange(_descriptor, -1)) == 0;
    }

private:
    int _descriptor;
};

/// A new file in place of whatever has the name: neither a link planted there nor another name of some other file is
/// written through.
int CreateAnew(const Path& file, mode_t mode) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = open(file.c_str(), Flags, mode);
    if (descriptor < 0 && errno == EEXIST && (unlink(file.c_str()) == 0 || errno == ENOENT)) {
        descriptor = open(file.c_str(), Flags, mode);
    }
    return descriptor;
}

int Open(const Path& file, int flags) {
    return open(file.c_str(), flags | O_CLOEXEC);
}

} // namespace

std::string FileSystem::Read(const Path& file) {
    const OpenFile in(file, Open(file, O_RDONLY));
    std::string contents;
    std::array<char, 16384> buffer;
    while (const ssize_t size = read(in.Descriptor(), buffer.data(), buffer.size())) {
        if (size > 0) {
            contents.append(buffer.data(), static_cast<std::size_t>(size));
        } else if (errno != EINTR) {
            Fail(file);
        }
    }
    return contents;
}

void FileSystem::Write(const Path& file, std::string_view contents, Access access) {
    const bool ownerOnly = access == Access::OwnerOnly;
    OpenFile out(file, CreateAnew(file, ownerOnly ? 0600 : 0666));
    if (ownerOnly && fchmod(out.Descriptor(), 0600) != 0) {
        Fail(file);
    }
    while (!contents.empty()) {
        if (const ssize_t size = write(out.Descriptor(), contents.data(), contents.size()); size >= 0) {
            contents.remove_prefix(static_cast<std::size_t>(size));
        } else if (errno != EINTR) {
            Fail(file);
        }
    }
    if (!out.FlushAndClose()) {
        Fail(file);
    }
}

void FileSystem::Move(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        Fail(to);
    }
    const Path folderName = to.has_parent_path() ? to.parent_path() : ".";
    OpenFile folder(folderName, Open(folderName, O_RDONLY | O_DIRECTORY));
    if (!folder.FlushAndClose()) {
        Fail(to);
    }
}

} // namespace Noruk::Os
