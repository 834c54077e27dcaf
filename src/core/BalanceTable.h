#pragma once

#include "core/IdMap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Core {

/// The table "Balance" as values by key; of two rows with one key, the later counts. Reading a key that is missing, or
/// a value that does not parse, throws with the key's name.
class BalanceTable {
public:
    /// `missingKeyMessage` goes before the name of a missing key.
    BalanceTable(std::string_view csvText, std::string missingKeyMessage);

    [[nodiscard]] const std::string& Text(std::string_view key) const;
    [[nodiscard]] int Int(std::string_view key) const;
    [[nodiscard]] std::int64_t Int64(std::string_view key) const;
    [[nodiscard]] double Real(std::string_view key) const;

private:
    IdMap<std::string> _values;
    std::string _missingKeyMessage;
};

} // namespace Noruk::Core
