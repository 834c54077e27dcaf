#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Numbers as the player reads them: "." is the point and "," the group separator on every machine. Rounding is half
// away from zero on the decimal digits, so 1.25 to one decimal is 1.3, and whole numbers never pass through a double.
namespace Noruk::Base {

/// A number or a text, borrowed for the length of one formatting call.
class FormatArgument {
public:
    template <std::integral Whole>
    FormatArgument(Whole value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}

    /// See `FormatNumber`; a text ignores the pattern.
    [[nodiscard]] std::string ToText(std::string_view pattern) const;

private:
    std::variant<std::int64_t, double, float, std::string_view> _value;
};

/// A number in a pattern: "N0" or "N2" (grouped, with that many decimals), or digits such as "0", "00", "0.#" and
/// "0.00", where "0" is always shown and "#" only when it is not a trailing zero. An empty pattern shows every digit.
[[nodiscard]] inline std::string FormatNumber(FormatArgument number, std::string_view pattern = {}) {
    return number.ToText(pattern);
}

/// The pattern "N0": 1234567 is "1,234,567".
[[nodiscard]] inline std::string Grouped(FormatArgument number) {
    return number.ToText("N0");
}

[[nodiscard]] std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in "{0}", "{1:N0}" or "{2,5}" (padded to a width); "{{" and "}}" are braces. The format may come from a
/// translator, so a placeholder that is malformed or has no argument is left standing rather than an error.
template <class... Arguments>
[[nodiscard]] std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

} // namespace Noruk::Base
