#pragma once

#include "session/WidgetSaveData.h"

#include <optional>
#include <string>
#include <string_view>

// The save record's text, in the file and in the cloud: one compact JSON object keyed by the record's field names.
namespace Noruk::Game::SaveJson {

[[nodiscard]] std::string Write(const WidgetSaveData& data);

/// The record as it was written, not migrated; nothing for a blank text. Unknown members are ignored and absent ones
/// keep their defaults. Throws when the text is no JSON object or a member has the wrong type.
[[nodiscard]] std::optional<WidgetSaveData> Read(std::string_view text);

} // namespace Noruk::Game::SaveJson
