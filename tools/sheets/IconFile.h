#pragma once

#include "sheets/Sheet.h"

namespace Noruk::Sheets {

/// The bytes of a Windows icon file in all the sizes that the shell shows. Each is the largest of the square drawings
/// that fills it with whole pixels; throws when none does.
[[nodiscard]] std::string IconFile(const std::vector<Sheet>& drawings);

} // namespace Noruk::Sheets
