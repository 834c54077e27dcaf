#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

/// What the game and its back end must agree on (docs/server.md).
namespace Noruk::Core::Protocol {

inline constexpr int Version = 1;

inline constexpr const char* LeaderboardId = "stage";
inline constexpr const char* RaidLeaderboardId = "raid";

inline constexpr const char* LobbyChannel = "noruk-lobby";
/// Marks a chat line as an announcement of the game's, which may be longer than a typed one.
inline constexpr const char* SystemMetadata = "noruk-system";
inline constexpr int MaxAnnouncementLength = 80;

/// The players whom one player may mute; the newest count, and the oldest are forgotten first.
inline constexpr std::size_t MaxMutedPlayers = 500;

inline constexpr std::size_t MaxIdLength = 64;

/// An id that the back end takes: of players, calls and everything else that it names.
[[nodiscard]] constexpr bool IsId(std::string_view text) {
    return !text.empty() && text.size() <= MaxIdLength && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    });
}

} // namespace Noruk::Core::Protocol
