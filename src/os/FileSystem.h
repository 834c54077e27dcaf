#pragma once

#include "os/Path.h"

#include <optional>
#include <stdexcept>

namespace Noruk::Os {

/// A file operation that failed, with the system's reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Access { Usual, OwnerOnly };

/// Whole-file operations that are on the disk when they return, and throw `FileError` when they are not. Each virtual
/// one is a single step for the system, so a test that overrides them can fail a save at every point.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// False only when the file is known not to be there.
    [[nodiscard]] virtual bool Exists(const Path& file);
    [[nodiscard]] virtual std::string Read(const Path& file);
    /// Creates the file anew, in place of any file or link that has the name, and never writes through a link. A
    /// failure may leave any part of the contents.
    virtual void Write(const Path& file, std::string_view contents, Access access = Access::Usual);
    /// Renames in one step, over a file that is already there: `to` is never absent or partly written.
    virtual void Move(const Path& from, const Path& to);
    /// Deletes a file, or an empty folder, that may be missing.
    virtual void Remove(const Path& file);

    /// `Write` for a file that nobody reads before it is complete: a failure deletes what it wrote, so that a full
    /// disk is not left fuller.
    void WriteWhole(const Path& file, std::string_view contents, Access access = Access::Usual);
    /// `WriteWhole` under a temporary name, then `Move`: the file has wholly its old contents or wholly the new.
    void Replace(const Path& file, std::string_view contents, Access access = Access::Usual);
    void Copy(const Path& from, const Path& to) { Replace(to, Read(from)); }
};

/// The machine's own files.
[[nodiscard]] FileSystem& Disk();

/// The contents of a file on the disk; nothing when it is missing or unreadable.
[[nodiscard]] std::optional<std::string> TryReadFile(const Path& file);

} // namespace Noruk::Os
