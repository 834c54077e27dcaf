#pragma once

#include <filesystem>
#include <string_view>

namespace Noruk::Testing {

/// A new, empty folder that is removed with its contents. Its name is Korean and has a blank in it, so that every
/// test that touches a file also proves that such folders work.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const;

private:
    std::filesystem::path _path;
};

} // namespace Noruk::Testing
