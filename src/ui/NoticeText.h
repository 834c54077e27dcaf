#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The notices whose text holds a name or a number of any width. Each marks that part as the one that yields, so that
/// what the player must read, such as a countdown or where to act, stays whole on the shortest strip and in the footer.
namespace Noruk::Game::NoticeText {

/// Another computer has taken the account over, and the run ends in `seconds`. `device` is its name, when it gave one.
[[nodiscard]] std::string Takeover(const std::optional<std::string>& device, int seconds);

/// A new version is ready, to be applied in the settings.
[[nodiscard]] std::string UpdateStaged(std::string_view version);

} // namespace Noruk::Game::NoticeText
