#pragma once

#include "core/IdMap.h"

#include <string>
#include <string_view>

namespace Noruk::Testing {

/// A tiny game in round numbers: every table that a session loads, and "Pets". Nothing in it is left to chance (no
/// drops, no critical hits but the rogue's) until a test sets a chance. A copy serves as a table loader.
class FixtureTables {
public:
    FixtureTables();

    /// Throws for an unknown table.
    [[nodiscard]] std::string operator()(std::string_view name) const;

    /// Replaces or adds a whole table.
    FixtureTables& Set(std::string_view name, std::string text);
    /// Replaces one value of "Balance".
    FixtureTables& SetBalance(std::string_view key, std::string_view value);

private:
    Core::IdMap<std::string> _tables;
};

} // namespace Noruk::Testing
