#pragma once

#include "os/FileSystem.h"
#include "session/WidgetSaveData.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace Noruk::Game {

/// Keeps the save record in "save.json". Whatever fails and whenever the program is killed, that file is wholly the
/// old record or wholly the new one, and a file that could not be read is never replaced: the first save after it
/// renames it to "save.json.broken", or to "save.json.broken-2", "-3" and so on when older ones hold those names. A
/// save read with members that it could not hold keeps the text as read in "save.json.repaired" (or "-2" and so on),
/// once for each text. Nothing here throws for a file's sake: failures are logged, or handed back by `Save`, and
/// reported by the result.
///
/// One object serves a folder for the whole run, because it remembers an unreadable save that is still in place.
class SaveService {
public:
    static constexpr std::string_view FileName = "save.json";
    static constexpr std::string_view BackupSuffix = ".bak";
    static constexpr std::string_view BrokenSuffix = ".broken";
    static constexpr std::string_view TempSuffix = ".tmp";
    static constexpr std::string_view RepairedSuffix = ".repaired";
    static constexpr std::string_view LocalBackupPrefix = "save.local-";

    struct Loaded {
        WidgetSaveData Data;
        /// There is no save, or neither it nor its backup could be read.
        bool IsNew = false;
    };

    struct Saved {
        /// The record's text, also when it could not be written.
        std::string Json;
        bool Written = false;
        /// Why it was not written. The caller logs it, since only the caller knows how often it tries.
        std::exception_ptr Failure;
    };

    /// `unixNow` is the PC clock, which stamps the saves that are set aside. `files` must outlive this.
    SaveService(const Os::Path& folder, std::function<std::int64_t()> unixNow, Os::FileSystem& files = Os::Disk());

    [[nodiscard]] const Os::Path& Path() const { return _path; }
    [[nodiscard]] bool Exists() const { return _files.Exists(_path); }

    /// Reads and migrates the save; falls back to the backup, then to a new record. A save that is missing while its
    /// temporary file is there was cut short while setting an unreadable one aside, and falls back too.
    [[nodiscard]] Loaded Load();
    Saved Save(const WidgetSaveData& data);

    /// Makes a record text from the cloud the save, and sets the local one and its backup aside.
    [[nodiscard]] bool ReplaceWithCloud(std::string_view json);
    /// Moves the save and its backup aside under a stamped name. True when no save is left in place.
    [[nodiscard]] bool Retire();

    /// The first stamped name that is free.
    [[nodiscard]] Os::Path LocalBackupPath() const;

private:
    /// `stem` and `extension` in the save's folder, with a number between them from the second on.
    [[nodiscard]] Os::Path FirstFreeName(std::string_view stem, std::string_view extension) const;
    [[nodiscard]] std::optional<WidgetSaveData> TryRead(const Os::Path& file);
    /// Sets the text of a save that was read with repairs aside, unless an earlier start did.
    void KeepAsRead(const Os::Path& file, std::string_view text);
    /// Sends the backup after a save that was set aside.
    void LeaveBehind(const Os::Path& aside);
    void Commit(std::string_view json);
    /// Puts the finished temporary file in place of an unreadable save, which takes the broken name.
    void SetUnreadableAside(const Os::Path& temporary);
    /// Renames the unreadable save to the first broken name that is free.
    void MoveUnreadableAside();

    Os::Path _path;
    std::function<std::int64_t()> _unixNow;
    Os::FileSystem& _files;
    bool _unreadableInPlace = false;
};

} // namespace Noruk::Game
