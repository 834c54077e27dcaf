#pragma once

#include <string>
#include <string_view>

namespace Noruk::Core {

/// A stage's field monster or its boss. The margins are the sprite frame's empty rows below and above the figure.
struct MonsterInfo {
    std::string SpriteId;
    std::string Name;
    bool IsElite = false;
    int FootMargin = 0;
    int HeadMargin = 0;

    /// The sprite id without its trailing "+": a boss lays the eggs of its plain species.
    [[nodiscard]] std::string_view Species() const {
        return std::string_view(SpriteId).substr(0, SpriteId.find_last_not_of('+') + 1);
    }
};

} // namespace Noruk::Core
