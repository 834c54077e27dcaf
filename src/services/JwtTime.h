#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads the back end's clock out of an access token. The signature is the back end's business and is not checked.
namespace Noruk::Game::JwtTime {

inline constexpr std::int64_t MinPlausibleSeconds = 1'600'000'000;

/// The claim "iat" in Unix seconds; none when it is missing, unreadable or implausibly early.
[[nodiscard]] std::optional<std::int64_t> TryGetIssuedAt(std::string_view token);

} // namespace Noruk::Game::JwtTime
