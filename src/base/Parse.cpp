#include "base/Parse.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Noruk::Base {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SignLength(std::string_view text) {
    return text.starts_with('+') || text.starts_with('-') ? 1 : 0;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    const std::string_view body = text.substr(SignLength(text));
    if (body.empty() || !(IsDigit(body.front()) || body.front() == '.')) {
        return std::nullopt;
    }

    const char* end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.starts_with('+') ? body.data() : text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<double> ParseGroupedDouble(std::string_view text) {
    text = Trim(text);
    if (text.substr(SignLength(text)).starts_with(',')) {
        return std::nullopt;
    }
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    return ParseDouble(ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd)));
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

} // namespace Noruk::Base
