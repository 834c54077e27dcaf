#pragma once

#include "sheets/Library.h"

namespace Noruk::Sheets {

/// Runs a step that changes what is already drawn; false when the step is no such filter.
[[nodiscard]] bool ApplyFilter(const Statement& step, Arguments& arguments, const Library& library,
                               const Palette& palette, Picture& picture);

} // namespace Noruk::Sheets
