#include "os/FileSystem.h"

namespace Noruk::Os {

bool FileSystem::Exists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::status(file, ignored).type() != std::filesystem::file_type::not_found;
}

void FileSystem::Remove(const Path& file) {
    std::error_code error;
    if (!std::filesystem::remove(file, error) && error) {
        throw FileError(ToText(file.filename()) + ": " + error.message());
    }
}

void FileSystem::WriteWhole(const Path& file, std::string_view contents, Access access) {
    try {
        Write(file, contents, access);
    } catch (const FileError&) {
        try {
            Remove(file);
        } catch (const FileError&) {
            // The write's own reason is the one worth telling.
        }
        throw;
    }
}

void FileSystem::Replace(const Path& file, std::string_view contents, Access access) {
    const Path temporary = WithSuffix(file, ".tmp");
    WriteWhole(temporary, contents, access);
    Move(temporary, file);
}

FileSystem& Disk() {
    static FileSystem disk;
    return disk;
}

std::optional<std::string> TryReadFile(const Path& file) {
    try {
        return Disk().Read(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace Noruk::Os
