#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What the fuzzers feed, and what the tests replay the kept cases through. Each target takes any bytes at all. It
// returns when the program dealt with them soundly, be it by refusing them, and otherwise throws or trips a sanitizer.
namespace Noruk::Fuzz {

/// A save's text: read, played on and saved again.
void Save(std::string_view input);
/// A table, in place of the shipped one that has the same header.
void Table(std::string_view input);
/// A label's text: laid out and drawn in several styles.
void Markup(std::string_view input);
/// The update manifest.
void Manifest(std::string_view input);
/// An access token, as the game and the back end read it.
void Token(std::string_view input);
/// What the clients are told; see `AnswerLines.h`.
void Answers(std::string_view input);
/// What the back end is asked: a line "<player> <operation> <call id> <body>" for each call, or "wait <seconds>".
void Requests(std::string_view input);
/// The whole game, with every page shown. A first line that begins with "{" is its save; the rest is as for `Answers`.
void WholeGame(std::string_view input);

inline void Require(bool holds, const char* property) {
    if (!holds) {
        throw std::logic_error(std::string("does not hold: ") + property);
    }
}

/// Takes what comes before the next separator off the text, and the separator too.
inline std::string_view TakeUntil(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(taken.size() < text.size() ? taken.size() + 1 : taken.size());
    return taken;
}

} // namespace Noruk::Fuzz
