#pragma once

#include "os/FileSystem.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Noruk::Engine {

/// A few settings that belong to this machine rather than to the save. Changes reach the disk with `Save`.
class Preferences {
public:
    /// In the data folder.
    static constexpr const char* FileName = "preferences.json";

    /// Kept in memory only.
    Preferences() = default;
    /// Kept in a JSON file; one that is missing or unreadable counts as empty.
    explicit Preferences(Os::Path file, Os::FileSystem& files = Os::Disk());

    /// Reads the file again, for when another process may have written it.
    void Reload();

    [[nodiscard]] bool Has(std::string_view key) const { return _values.contains(key); }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    /// Writes what changed, durably and in one step. False, after a warning in the log, when that failed; the next
    /// call tries again.
    bool Save();

private:
    Os::Path _file;
    Os::FileSystem* _files = nullptr;
    std::map<std::string, std::string, std::less<>> _values;
    bool _changed = false;
};

} // namespace Noruk::Engine
