#pragma once

#include "core/IdMap.h"

#include <string>
#include <string_view>

/// The optional table "MonsterNames": untranslated names by sprite id, which go before those of the other tables.
namespace Noruk::Core::MonsterNames {

/// An empty text gives no names.
[[nodiscard]] IdMap<std::string> Parse(std::string_view csvText);
[[nodiscard]] std::string Of(const IdMap<std::string>& names, std::string_view spriteId, std::string_view fallback);

} // namespace Noruk::Core::MonsterNames
