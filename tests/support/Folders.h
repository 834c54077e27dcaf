#pragma once

#include <filesystem>

namespace Noruk::Testing {

/// The root of the checkout.
[[nodiscard]] std::filesystem::path SourceFolder();

/// The root of this build; the programs are in its "bin".
[[nodiscard]] std::filesystem::path BuildFolder();

/// The built resources: tables, sheets and fonts.
[[nodiscard]] std::filesystem::path ResourceFolder();

} // namespace Noruk::Testing
