#pragma once

#include "os/FileSystem.h"
#include "support/Folders.h"

#include <string>
#include <string_view>

namespace Noruk::Testing {

/// The text of a table such as "Balance", straight from the checkout: an edit counts without a build.
[[nodiscard]] inline std::string ShippedTable(std::string_view name) {
    return Os::Disk().Read(SourceFolder() / "Resources" / "Data" / (std::string(name) + ".csv"));
}

} // namespace Noruk::Testing
