#pragma once

/// What the game and its back end must agree on (docs/server.md).
namespace Noruk::Core::Protocol {

inline constexpr int Version = 1;

inline constexpr const char* LeaderboardId = "stage";
inline constexpr const char* RaidLeaderboardId = "raid";

inline constexpr const char* LobbyChannel = "noruk-lobby";
/// Marks a chat line as an announcement of the game's, which may be longer than a typed one.
inline constexpr const char* SystemMetadata = "noruk-system";
inline constexpr int MaxAnnouncementLength = 80;

} // namespace Noruk::Core::Protocol
