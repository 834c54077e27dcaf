#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Each parser takes the whole text, with white space around it and a leading sign allowed, whatever the locale.
// Hexadecimal, "nan", "inf" and numbers out of range are refused.
namespace Noruk::Base {

[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);

/// Digits with an optional point and exponent.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
/// The same, with "," allowed among the digits before the point.
[[nodiscard]] std::optional<double> ParseGroupedDouble(std::string_view text);

/// "true" or "false" in any letter case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

} // namespace Noruk::Base
