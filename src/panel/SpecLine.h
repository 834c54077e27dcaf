#pragma once

#include <optional>
#include <string>

namespace Noruk::Game {

/// One row of the spec sheet.
struct SpecLine {
    std::string Name;
    std::optional<std::string> Value; ///< None for a section header.
    std::string Detail;               ///< The explanation in the row's tooltip.

    [[nodiscard]] bool IsHeader() const { return !Value; }
    [[nodiscard]] bool operator==(const SpecLine&) const = default;
};

} // namespace Noruk::Game
