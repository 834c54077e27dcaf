#include "sheets/Arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Noruk::Sheets {
namespace {

std::string FillIn(std::string_view text, const Variables& variables, const Statement& where) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '$') {
            result += text[i++];
            continue;
        }
        std::string name(1, text[i++]);
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])) != 0) {
            name += text[i++];
        }
        const auto found = variables.find(name);
        if (found == variables.end()) {
            throw SourceError(where, name + " is not set");
        }
        result += found->second;
    }
    return result;
}

} // namespace

Arguments::Arguments(const Statement& statement, const Variables& variables, Clock clock)
    : _statement(statement), _progress(clock.Count > 1 ? clock.Frame / (clock.Count - 1.0) : 0) {
    for (std::size_t i = 1; i < statement.Words.size(); ++i) {
        const std::string_view word = statement.Words[i];
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos) {
            // A dash in a list of choices leaves the word out of that frame.
            if (std::string resolved = Resolve(word, variables, clock.Frame); resolved != "-") {
                _words.push_back(std::move(resolved));
            }
        } else {
            Variables& target = word.front() == '$' ? _bindings : _options;
            target[std::string(word.substr(0, equals))] = Resolve(word.substr(equals + 1), variables, clock.Frame);
        }
    }

    const std::string ease = Text("ease").value_or("linear");
    if (ease == "in") {
        _progress *= _progress;
    } else if (ease == "out") {
        _progress *= 2 - _progress;
    } else if (ease != "linear") {
        Fail("ease is linear, in or out");
    }
}

std::string Arguments::Word(std::string_view what) {
    if (_words.empty()) {
        Fail(fmt::format("{} is missing", what));
    }
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

std::vector<std::string> Arguments::RemainingWords() {
    std::vector<std::string> words;
    words.swap(_words);
    return words;
}

std::optional<Point> Arguments::Position() {
    const auto found =
        std::ranges::find_if(_words, [](const std::string& word) { return word.find(',') != std::string::npos; });
    if (found == _words.end()) {
        return std::nullopt;
    }
    const Point position = ToPair(*found);
    _words.erase(found);
    return position;
}

bool Arguments::Flag(std::string_view name) {
    return std::erase(_words, name) > 0;
}

std::optional<std::string> Arguments::Text(std::string_view name) {
    const auto found = _options.find(name);
    if (found == _options.end()) {
        return std::nullopt;
    }
    return std::move(_options.extract(found).mapped());
}

double Arguments::Number(std::string_view name, double fallback) {
    const auto text = Text(name);
    return text ? ToNumber(*text) : fallback;
}

std::optional<Point> Arguments::Pair(std::string_view name) {
    const auto text = Text(name);
    return text ? std::optional(ToPair(*text)) : std::nullopt;
}

Point Arguments::RequiredPair(std::string_view name) {
    const auto pair = Pair(name);
    if (!pair) {
        Fail(fmt::format("{}= is missing", name));
    }
    return *pair;
}

double Arguments::ToNumber(std::string_view text) const {
    const std::vector<std::string> keys = Split(text, '~');
    const double along = _progress * static_cast<double>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(along);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return std::lerp(ToSum(keys[before]), ToSum(keys[after]), along - static_cast<double>(before));
}

void Arguments::Finish() const {
    if (!_words.empty() || !_options.empty()) {
        Fail(fmt::format("'{}' means nothing to {}", _words.empty() ? _options.begin()->first : _words.front(),
                         _statement.Verb()));
    }
}

void Arguments::Fail(std::string_view problem) const {
    throw SourceError(_statement, problem);
}

std::string Arguments::Resolve(std::string_view text, const Variables& variables, int frame) const {
    const std::vector<std::string> choices = Split(FillIn(text, variables, _statement), '|');
    return choices[static_cast<std::size_t>(frame) % choices.size()];
}

double Arguments::ToSum(std::string_view text) const {
    double sum = 0;
    for (const std::string& term : Split(text, '+')) {
        double value = 0;
        const char* end = term.data() + term.size();
        const auto parsed = std::from_chars(term.data(), end, value);
        if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(value)) {
            Fail(fmt::format("'{}' is not a number", text));
        }
        sum += value;
    }
    return sum;
}

Point Arguments::ToPair(std::string_view text) const {
    const std::vector<std::string> numbers = Split(text, ',');
    if (numbers.size() > 2) {
        Fail(fmt::format("'{}' is not of the form x,y", text));
    }
    return {ToNumber(numbers.front()), ToNumber(numbers.back())};
}

std::vector<Variables> LoopRounds(const Statement& loop, const Variables& outer) {
    constexpr std::size_t FirstValue = 3;
    if (loop.Words.size() <= FirstValue || loop.Words[2] != "in") {
        throw SourceError(loop, "a loop reads: for $name in first second ...");
    }
    const std::vector<std::string> names = Split(loop.Words[1], ':');
    std::vector<Variables> rounds;
    for (std::size_t i = FirstValue; i < loop.Words.size(); ++i) {
        const std::vector<std::string> values = Split(FillIn(loop.Words[i], outer, loop), ':');
        if (values.size() != names.size()) {
            throw SourceError(loop, fmt::format("'{}' does not match {}", loop.Words[i], loop.Words[1]));
        }
        Variables& round = rounds.emplace_back(outer);
        for (std::size_t n = 0; n < names.size(); ++n) {
            round[names[n]] = values[n];
        }
    }
    return rounds;
}

} // namespace Noruk::Sheets
