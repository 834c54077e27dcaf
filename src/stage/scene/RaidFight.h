#pragma once

#include "core/L.h"
#include "core/Raid.h"

#include <cstdint>
#include <string>

namespace Noruk::Game {

/// The raid as the driver last described it. Its boss never dies: the bar refills each time that it is emptied.
struct RaidFight {
    const Core::Raid* Raid = nullptr;
    bool HasBoss = false;
    std::int64_t BossHp = 0;
    std::string JobName;

    /// Short enough for the HUD and for a column of the result.
    [[nodiscard]] static std::string DamageText(std::int64_t damage) {
        return L::Compact(static_cast<double>(damage), 2, 10000);
    }

    [[nodiscard]] bool IsOn() const { return Raid != nullptr && Raid->Active() && HasBoss; }
    [[nodiscard]] std::int64_t Damage() const { return Raid != nullptr ? Raid->TotalDamage() : 0; }
    [[nodiscard]] std::int64_t HpLeft() const { return BossHp > 0 ? BossHp - Damage() % BossHp : 0; }
    [[nodiscard]] std::int64_t BarsEmptied() const { return BossHp > 0 ? Damage() / BossHp : 0; }
};

} // namespace Noruk::Game
