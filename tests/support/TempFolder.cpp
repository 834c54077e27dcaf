#include "support/TempFolder.h"

#include "os/Path.h"

#include <random>

namespace Noruk::Testing {

TempFolder::TempFolder() {
    std::random_device random;
    do {
        _path = std::filesystem::temp_directory_path() / Os::ToPath("노룩 " + std::to_string(random()));
    } while (!std::filesystem::create_directory(_path));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::operator/(std::string_view name) const {
    return _path / Os::ToPath(name);
}

} // namespace Noruk::Testing
