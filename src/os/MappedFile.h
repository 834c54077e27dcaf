#pragma once

#include "os/Path.h"

#include <span>

namespace Noruk::Os {

/// A file's contents, read-only, for as long as this lives. Only the pages that are touched take memory.
class MappedFile {
public:
    /// Throws `FileError`, also for an empty file.
    explicit MappedFile(const Path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] std::span<const unsigned char> Bytes() const { return {static_cast<unsigned char*>(_view), _size}; }

private:
    void* _view = nullptr;
    std::size_t _size = 0;
};

} // namespace Noruk::Os
