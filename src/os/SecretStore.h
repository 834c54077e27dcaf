#pragma once

#include "os/Path.h"

#include <optional>

// A secret in a file that only this user can use: under DPAPI on Windows, owner-only elsewhere.
namespace Noruk::Os {

/// Replaces the file durably. Throws `FileError`.
void WriteSecret(const Path& file, std::string_view secret);

/// Nothing when the file is missing, unreadable or another user's.
[[nodiscard]] std::optional<std::string> ReadSecret(const Path& file);

} // namespace Noruk::Os
