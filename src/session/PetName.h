#pragma once

#include <string>
#include <string_view>

namespace Noruk::Game {

/// A companion pet's name in the player's language. A variant ("Cat+") is its kind's name with one "+".
[[nodiscard]] std::string PetName(std::string_view id);

} // namespace Noruk::Game
