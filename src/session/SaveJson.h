#pragma once

#include "session/WidgetSaveData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save record's text, in the file and in the cloud: one compact JSON object keyed by the record's field names.
namespace Noruk::Game::SaveJson {

[[nodiscard]] std::string Write(const WidgetSaveData& data);

/// The most entries that a list keeps. No table has near as many rows, and no player mutes as many others.
inline constexpr std::size_t MostEntries = 1000;

/// The record as it was written, not migrated; nothing for a blank text. Unknown members are ignored and absent ones
/// keep their defaults. A member that the record cannot hold costs only itself: a number beyond its range takes the
/// nearest bound, a value of another kind the default; a list leaves out entries of another kind and those past
/// `MostEntries`. `repaired` gets the names of those members ("eggs.count" for one inside a list's entries), once
/// each. Throws when the text is no JSON object or nests deeper than any record.
[[nodiscard]] std::optional<WidgetSaveData> Read(std::string_view text, std::vector<std::string>& repaired);
[[nodiscard]] std::optional<WidgetSaveData> Read(std::string_view text);

} // namespace Noruk::Game::SaveJson
