#include "os/FileSystem.h"

#include <windows.h>

#include <array>
#include <utility>

namespace Noruk::Os {

namespace {

[[noreturn]] void Fail(const Path& file) {
    const DWORD error = GetLastError();
    throw FileError(ToText(file.filename()) + ": Windows error " + std::to_string(error));
}

class OpenFile {
public:
    OpenFile(const Path& file, DWORD access, DWORD sharing, DWORD creation)
        : OpenFile(file,
                   CreateFileW(file.c_str(), access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    /// Takes a handle that `CreateFileW` returned.
    OpenFile(const Path& file, HANDLE handle) : _handle(handle) {
        if (_handle == INVALID_HANDLE_VALUE) {
            Fail(file);
        }
    }
    ~OpenFile() {
        if (_handle != INVALID_HANDLE_VALUE) {
            CloseHandle(_handle);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] HANDLE Handle() const { return _handle; }

    [[nodiscard]] bool FlushAndClose() {
        return FlushFileBuffers(_handle) && CloseHandle(std::exchange(_handle, INVALID_HANDLE_VALUE));
    }

private:
    HANDLE _handle;
};

/// A new file in place of whatever has the name: neither a link planted there nor another name of some other file is
/// written through.
HANDLE CreateAnew(const Path& file) {
    const auto create = [&] {
        return CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    };
    HANDLE handle = create();
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS &&
        (DeleteFileW(file.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)) {
        handle = create();
    }
    return handle;
}

} // namespace

std::string FileSystem::Read(const Path& file) {
    const OpenFile in(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    std::string contents;
    std::array<char, 16384> buffer;
    DWORD size = 0;
    do {
        if (!ReadFile(in.Handle(), buffer.data(), static_cast<DWORD>(buffer.size()), &size, nullptr)) {
            Fail(file);
        }
        contents.append(buffer.data(), size);
    } while (size > 0);
    return contents;
}

// The data folder is already closed to other users, so `Access` asks for nothing more.
void FileSystem::Write(const Path& file, std::string_view contents, Access) {
    OpenFile out(file, CreateAnew(file));
    for (DWORD size = 0; !contents.empty(); contents.remove_prefix(size)) {
        if (!WriteFile(out.Handle(), contents.data(), static_cast<DWORD>(contents.size()), &size, nullptr)) {
            Fail(file);
        }
    }
    if (!out.FlushAndClose()) {
        Fail(file);
    }
}

// Not ReplaceFileW, which renames twice and leaves a moment without the file.
void FileSystem::Move(const Path& from, const Path& to) {
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail(to);
    }
}

} // namespace Noruk::Os
