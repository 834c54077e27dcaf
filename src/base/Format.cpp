#include "base/Format.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Noruk::Base {

namespace {

struct Pattern {
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = std::string::npos;
    bool grouped = false;
};

Pattern ReadPattern(std::string_view text) {
    constexpr int MostDecimals = 15;
    if (text.empty()) {
        return {};
    }
    if (text.front() == 'N') {
        const auto decimals =
            static_cast<std::size_t>(std::clamp(ParseInt(text.substr(1)).value_or(2), 0, MostDecimals));
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    }
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
    return {.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .maxDecimals = decimals.size()};
}

/// A number as its decimal digits, of which the last `decimals` stand behind the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::size_t decimals = 0;

    void RoundTo(std::size_t keep) {
        if (decimals <= keep) {
            return;
        }
        const std::size_t size = digits.size() - (decimals - keep);
        bool carry = digits[size] >= '5';
        digits.resize(size);
        decimals = keep;
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry) {
            digits.insert(0, 1, '1');
        }
    }
};

Decimal DecimalOf(std::int64_t value) {
    return {.negative = value < 0, .digits = std::to_string(value).substr(value < 0 ? 1 : 0)};
}

/// Takes only the digits that the type can vouch for, so that 0.285 * 100 is 28.5 and not 28.499999999999996.
Decimal DecimalOf(double value, int significantDigits) {
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                    std::chars_format::scientific, significantDigits - 1)
                          .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    const int exponent = *ParseInt(text.substr(e + 1));

    Decimal number{.negative = value < 0, .digits = ReplaceAll(text.substr(0, e), ".", "")};
    const int decimals = significantDigits - 1 - exponent;
    number.digits.insert(0, static_cast<std::size_t>(std::max(0, -exponent)), '0');
    number.digits.append(static_cast<std::size_t>(std::max(0, -decimals)), '0');
    number.decimals = static_cast<std::size_t>(std::max(0, decimals));
    return number;
}

std::string Write(Decimal number, const Pattern& pattern) {
    number.RoundTo(pattern.maxDecimals);
    std::string whole = number.digits.substr(0, number.digits.size() - number.decimals);
    std::string decimals = number.digits.substr(whole.size());
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, pattern.minDecimals), '0');
    if (whole.size() < pattern.minWhole) {
        whole.insert(0, pattern.minWhole - whole.size(), '0');
    }
    for (std::size_t at = whole.size(); pattern.grouped && at > 3;) {
        at -= 3;
        whole.insert(at, 1, ',');
    }
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    return (number.negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string WriteReal(double value, int significantDigits, const Pattern& pattern) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return Write(DecimalOf(value, significantDigits), pattern);
}

/// What stands between the braces: an index, then optionally ",width" and ":pattern".
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    constexpr int WidestPadding = 200;
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view pattern = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? std::optional(0) : ParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || static_cast<std::size_t>(*index) >= arguments.size()) {
        return std::nullopt;
    }

    const std::string text = arguments[static_cast<std::size_t>(*index)].ToText(pattern);
    const int room = std::abs(std::clamp(*width, -WidestPadding, WidestPadding)) - Length(text);
    const std::string padding(static_cast<std::size_t>(std::max(0, room)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToText(std::string_view pattern) const {
    constexpr int DoubleDigits = 15;
    constexpr int FloatDigits = 7;
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        return Write(DecimalOf(*whole), ReadPattern(pattern));
    }
    if (const auto* real = std::get_if<double>(&_value)) {
        return WriteReal(*real, DoubleDigits, ReadPattern(pattern));
    }
    if (const auto* real = std::get_if<float>(&_value)) {
        return WriteReal(*real, FloatDigits, ReadPattern(pattern));
    }
    return std::string(std::get<std::string_view>(_value));
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            format.remove_prefix(1);
        } else if (format.front() == '{') {
            const std::size_t close = format.find('}');
            const auto text =
                close == std::string_view::npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments);
            if (text) {
                result += *text;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        result += format.front();
        format.remove_prefix(1);
    }
    return result;
}

} // namespace Noruk::Base
