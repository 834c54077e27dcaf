#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// One row of "Heroes": how a hero is animated. A foot margin is the number of empty pixel rows below the feet.
struct HeroDef {
    std::string Id;
    std::string Name; ///< already translated
    float WalkFps = 0;
    float AttackFps = 0;
    int IdleFootMargin = 0;
    int WalkFootMargin = 0;
    int AttackFootMargin = 0;
    std::string HitFx;      ///< the effect sheet played on the monster at each normal hit
    float HitFxSeconds = 0; ///< per frame

    [[nodiscard]] std::string IdleSheet() const { return "Sheets/Heroes/" + Id + "_idle"; }
    [[nodiscard]] std::string WalkSheet() const { return "Sheets/Heroes/" + Id + "_walk"; }
    [[nodiscard]] std::string AttackSheet() const { return "Sheets/Heroes/" + Id + "_attack"; }

    /// In table order.
    [[nodiscard]] static std::vector<HeroDef> ParseAll(std::string_view csvText);
};

} // namespace Noruk::Game
