#pragma once

#include "sheets/Palette.h"

#include <utility>

namespace Noruk::Sheets {

/// A hand-drawn grid.
struct Part {
    Picture Pixels;
    /// The pixel that lands where the part is put; a weapon's grip.
    Point Pivot;
    /// A weapon's far end.
    std::optional<Point> Tip;
};

/// The named parts of one "part" statement, whose grids stand side by side.
[[nodiscard]] std::vector<std::pair<std::string, Part>> ParseParts(const Statement& definition, const Palette& palette);

} // namespace Noruk::Sheets
