#pragma once

#include "core/L.h"
#include "ui/Markup.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// Gold, damage and health where room is short: every digit below 10,000, then "1.2만" or "12.3K".
[[nodiscard]] inline std::string ShortNumber(std::int64_t value) {
    return L::Compact(static_cast<double>(value), 1, 10'000);
}

/// A ratio as a percentage with a decimal only where it has one: "50%", "12.5%".
[[nodiscard]] inline std::string ShortPercent(double ratio) {
    return Base::FormatNumber(ratio * 100, "0.#") + "%";
}

/// Text from outside the game, made fit for a one-line label: it is never read as mark-up and never breaks the line.
[[nodiscard]] inline std::string PlainLine(std::string_view text) {
    return Markup::Escape(Markup::OneLine(text));
}

} // namespace Noruk::Game
