#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// A save as the cloud holds it: the record's text, and which computer wrote it when. The fields are the JSON keys.
struct CloudSaveEnvelope {
    int format = 1;
    std::string device;       ///< The computer's name, to be shown; two computers may well share it.
    std::string installId;    ///< Of the game that wrote it; empty in a copy from an older game.
    std::int64_t savedAt = 0; ///< Unix seconds of that computer's clock.
    std::string json;

    /// None when the text is unreadable or holds no save.
    [[nodiscard]] static std::optional<CloudSaveEnvelope> Parse(std::string_view text);
    [[nodiscard]] std::string Write() const;

    /// Whether the install with this id wrote it. A copy that names no install is taken for that of the computer
    /// with this name.
    [[nodiscard]] bool WrittenBy(std::string_view ownInstallId, std::string_view ownDevice) const;
};

} // namespace Noruk::Game
