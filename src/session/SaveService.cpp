#include "session/SaveService.h"

#include "base/Calendar.h"
#include "base/TaggedLog.h"
#include "session/SaveJson.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"SaveService"};

constexpr int MostNumberedNames = 1000; // In a folder that cannot be searched, every name looks taken.

/// `stem` and then `extension`, with "-2", "-3" and so on between them from the second name on.
Os::Path Numbered(const Os::Path& folder, std::string_view stem, std::string_view extension, int number) {
    return folder /
           (number == 1 ? fmt::format("{}{}", stem, extension) : fmt::format("{}-{}{}", stem, number, extension));
}

} // namespace

SaveService::SaveService(const Os::Path& folder, std::function<std::int64_t()> unixNow, Os::FileSystem& files)
    : _path(folder / FileName), _unixNow(std::move(unixNow)), _files(files) {}

SaveService::Loaded SaveService::Load() {
    _unreadableInPlace = false;
    if (Exists()) {
        if (auto data = TryRead(_path)) {
            return {std::move(*data)};
        }
        _unreadableInPlace = true;
    } else if (!_files.Exists(Os::WithSuffix(_path, TempSuffix))) {
        return {.IsNew = true};
    }

    // The save is unreadable, or a write set it aside and then could not put its own in place.
    const Os::Path backup = Os::WithSuffix(_path, BackupSuffix);
    if (auto data = _files.Exists(backup) ? TryRead(backup) : std::nullopt) {
        Log.Warning("세이브를 읽지 못해 앞 저장본(save.json.bak)으로 이어 간다");
        return {std::move(*data)};
    }
    return {.IsNew = true};
}

SaveService::Saved SaveService::Save(const WidgetSaveData& data) {
    Saved saved{.Json = SaveJson::Write(data)};
    try {
        Commit(saved.Json);
        saved.Written = true;
    } catch (const Os::FileError&) {
        saved.Failure = std::current_exception();
    }
    return saved;
}

bool SaveService::ReplaceWithCloud(std::string_view json) {
    try {
        if (!SaveJson::Read(json)) {
            return false;
        }
    } catch (const std::exception& error) {
        Log.Error("클라우드 세이브가 세이브 형식이 아니다: {0}", error.what());
        return false;
    }
    try {
        const Os::Path aside = LocalBackupPath();
        if (Exists()) {
            _files.Copy(_path, aside);
        }
        _files.Replace(_path, json);
        LeaveBehind(aside);
        return true;
    } catch (const Os::FileError& error) {
        Log.Error("클라우드 세이브로 바꿔 끼우지 못했다: {0}", error.what());
        return false;
    }
}

bool SaveService::Retire() {
    try {
        const Os::Path aside = LocalBackupPath();
        if (Exists()) {
            _files.Move(_path, aside);
        }
        LeaveBehind(aside);
        return true;
    } catch (const Os::FileError& error) {
        Log.Error("세이브를 치우지 못했다: {0}", error.what());
        return false;
    }
}

Os::Path SaveService::LocalBackupPath() const {
    const Base::DateTime now = Base::LocalTime(_unixNow());
    return FirstFreeName(
        fmt::format("{}{:08}-{:02}{:02}{:02}", LocalBackupPrefix, now.DayNumber(), now.Hour, now.Minute, now.Second),
        ".json");
}

Os::Path SaveService::FirstFreeName(std::string_view stem, std::string_view extension) const {
    const Os::Path folder = _path.parent_path();
    Os::Path candidate = Numbered(folder, stem, extension, 1);
    for (int number = 2; number <= MostNumberedNames && _files.Exists(candidate); ++number) {
        candidate = Numbered(folder, stem, extension, number);
    }
    return candidate;
}

std::optional<WidgetSaveData> SaveService::TryRead(const Os::Path& file) {
    const std::string name = Os::ToText(file.filename());
    try {
        const std::string text = _files.Read(file);
        std::vector<std::string> repaired;
        auto data = SaveJson::Read(text, repaired);
        if (data) {
            data->Migrate();
        }
        if (!repaired.empty()) {
            Log.Warning("세이브의 값을 고쳐 읽었다({0}): {1}", name, fmt::to_string(fmt::join(repaired, ", ")));
            KeepAsRead(file, text);
        }
        return data;
    } catch (const std::exception& error) {
        Log.Error("세이브를 읽지 못했다({0}): {1}", name, error.what());
        return std::nullopt;
    }
}

// Once for each text: a run that ends before it saves reads the same text again at the next start.
void SaveService::KeepAsRead(const Os::Path& file, std::string_view text) {
    const std::string stem = Os::ToText(Os::WithSuffix(file, RepairedSuffix).filename());
    try {
        for (int number = 1; number <= MostNumberedNames; ++number) {
            const Os::Path aside = Numbered(file.parent_path(), stem, "", number);
            if (!_files.Exists(aside)) {
                _files.Replace(aside, text);
                Log.Info("고치기 전의 세이브를 {0}에 남겼다", Os::ToText(aside.filename()));
                return;
            }
            if (_files.Read(aside) == text) {
                return;
            }
        }
    } catch (const Os::FileError& error) {
        Log.Warning("고치기 전의 세이브를 남기지 못했다: {0}", error.what());
    }
}

// A later fallback must never bring back a game that was given up, least of all another player's.
void SaveService::LeaveBehind(const Os::Path& aside) {
    _unreadableInPlace = false;
    try {
        _files.Move(Os::WithSuffix(_path, BackupSuffix), Os::WithSuffix(aside, BackupSuffix));
    } catch (const Os::FileError&) {
        // There was none, or else the coming saves replace it.
    }
}

// The backup is written last: until the new save is in place, it may be the only good record there is.
void SaveService::Commit(std::string_view json) {
    const Os::Path temporary = Os::WithSuffix(_path, TempSuffix);
    _files.WriteWhole(temporary, json);
    if (_unreadableInPlace && Exists()) {
        SetUnreadableAside(temporary);
        return;
    }

    std::optional<std::string> previous;
    try {
        previous = _files.Read(_path);
    } catch (const Os::FileError&) {
        // A first save has nothing to back up.
    }
    _files.Move(temporary, _path);
    try {
        if (previous) {
            _files.Replace(Os::WithSuffix(_path, BackupSuffix), *previous);
        }
    } catch (const Os::FileError&) {
        // The save itself stands, and the backup stays one write older.
    }
}

// A rename needs no room and keeps every byte, also of a folder. The unreadable save keeps its name until the new one
// is ready, and should the new one then not take it, the temporary file left behind leads `Load` to the backup,
// which stays as the last good record.
void SaveService::SetUnreadableAside(const Os::Path& temporary) {
    MoveUnreadableAside();
    _unreadableInPlace = false;
    _files.Move(temporary, _path);
}

// Each unreadable save takes a name of its own, so that none is renamed over an older one. A file cannot be renamed
// over a folder anyway, nor a folder over a file or a full folder.
void SaveService::MoveUnreadableAside() {
    _files.Move(_path, FirstFreeName(Os::ToText(Os::WithSuffix(_path, BrokenSuffix).filename()), ""));
}

} // namespace Noruk::Game
