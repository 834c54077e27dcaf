#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// How a companion pet is drawn: one row of the table "Pets".
struct PetDef {
    std::string Id;
    /// The pixels between the sprite's bottom edge and the pet's feet.
    int FootMargin = 0;

    [[nodiscard]] std::string Sheet() const { return "Sheets/Pets/" + Id; }

    [[nodiscard]] static std::vector<PetDef> ParseAll(std::string_view csvText);
};

} // namespace Noruk::Game
