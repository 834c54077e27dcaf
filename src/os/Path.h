#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The only way between UTF-8 text and paths: on Windows, a path's own narrow conversions garble Korean names.
namespace Noruk::Os {

using Path = std::filesystem::path;

[[nodiscard]] Path ToPath(std::string_view utf8);
[[nodiscard]] std::string ToText(const Path& path);

/// "save.json" with ".bak" is "save.json.bak".
[[nodiscard]] Path WithSuffix(Path path, std::string_view suffix);

} // namespace Noruk::Os
