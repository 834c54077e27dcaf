#pragma once

#include "sheets/Arguments.h"

#include <functional>

namespace Noruk::Sheets {

/// Tells whether a point, in the shape's own coordinates, belongs to it.
using Shape = std::function<bool(Point)>;

/// The shape that the verb names, built from the arguments that it takes; none for any other verb.
[[nodiscard]] std::optional<Shape> MakeShape(std::string_view verb, Arguments& arguments);

} // namespace Noruk::Sheets
