#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Noruk::Core {

/// The published description of the latest release.
struct UpdateManifest {
    std::string Version;
    std::string File;
    std::int64_t Size = 0; ///< Bytes; 0 when not given.
    std::string Sha256;    ///< Lower-case hexadecimal; empty when not given.
    std::string Notes;

    /// Reads a flat JSON object leniently; none without a version and a file.
    [[nodiscard]] static std::optional<UpdateManifest> Parse(std::string_view json);
    /// -1, 0 or 1, number by number; a part that is missing or not a number counts as 0.
    [[nodiscard]] static int Compare(std::string_view a, std::string_view b);

    [[nodiscard]] bool IsNewerThan(std::string_view currentVersion) const {
        return Compare(Version, currentVersion) > 0;
    }
};

} // namespace Noruk::Core
