#pragma once

#include "sheets/Placement.h"
#include "sheets/Source.h"

#include <map>
#include <optional>

namespace Noruk::Sheets {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Which of a run of frames is being drawn.
struct Clock {
    int Frame = 0;
    int Count = 1;
};

/// The words after a statement's verb, as they stand in one frame: variables are filled in, "a|b|c" has become this
/// frame's choice, and numbers written "a~b" are read part of the way. Reading a word takes it, so that `Finish` can
/// report those that nobody understood. The statement must outlive its arguments.
class Arguments {
public:
    explicit Arguments(const Statement& statement, const Variables& variables = {}, Clock clock = {});

    /// The next word that is no option.
    [[nodiscard]] std::string Word(std::string_view what);
    [[nodiscard]] std::vector<std::string> RemainingWords();
    /// The next word of the form "x,y".
    [[nodiscard]] std::optional<Point> Position();
    [[nodiscard]] bool Flag(std::string_view name);

    [[nodiscard]] std::optional<std::string> Text(std::string_view name);
    [[nodiscard]] double Number(std::string_view name, double fallback);
    /// "x,y", or one number for both.
    [[nodiscard]] std::optional<Point> Pair(std::string_view name);
    [[nodiscard]] Point RequiredPair(std::string_view name);

    /// What the words "$name=value" set.
    [[nodiscard]] const Variables& Bindings() const { return _bindings; }

    [[nodiscard]] double ToNumber(std::string_view text) const;
    void Finish() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[nodiscard]] std::string Resolve(std::string_view text, const Variables& variables, int frame) const;
    [[nodiscard]] double ToSum(std::string_view text) const;
    [[nodiscard]] Point ToPair(std::string_view text) const;

    const Statement& _statement;
    double _progress;
    std::vector<std::string> _words;
    Variables _options;
    Variables _bindings;
};

/// The variables of each round of "for $a:$b in x:y z:w", on top of the outer ones.
[[nodiscard]] std::vector<Variables> LoopRounds(const Statement& loop, const Variables& outer);

} // namespace Noruk::Sheets
