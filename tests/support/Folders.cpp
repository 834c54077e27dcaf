#include "support/Folders.h"

#include "os/Path.h"

namespace Noruk::Testing {

std::filesystem::path SourceFolder() {
    return Os::ToPath(NORUK_SOURCE_DIR);
}

std::filesystem::path BuildFolder() {
    return Os::ToPath(NORUK_BUILD_DIR);
}

std::filesystem::path ResourceFolder() {
    return BuildFolder() / "bin" / "Resources";
}

} // namespace Noruk::Testing
