#pragma once

#include "core/Adventure.h"
#include "core/UpgradeTracks.h"
#include "core/WeaponBoxShop.h"

#include <cstdint>

namespace Noruk::Game {

/// What the player has to spend, and has bought. Each is -1 until the driver has told it.
struct UpgradeProgress {
    std::int64_t Gold = -1;
    int IdleLevel = -1;
    int DropLevel = -1;
    int AttackLevel = -1;
    int CritLevel = -1;
    int MoveLevel = -1;
    int Boxes = -1;

    [[nodiscard]] bool operator==(const UpgradeProgress&) const = default;
};

/// All that the Upgrade page reads. A pointer is null until it is bound.
struct UpgradeModel {
    const Core::Adventure& Adventure;
    const Core::IdleUpgrade& Idle;
    const Core::DropUpgrade* Drop = nullptr;
    const Core::AttackUpgrade* Attack = nullptr;
    const Core::CritUpgrade* Crit = nullptr;
    const Core::MoveUpgrade* Move = nullptr;
    const Core::WeaponBoxShop* BoxShop = nullptr;
    double NormalDropChance = 0;
    double EliteDropChance = 0;
    UpgradeProgress Progress;
};

} // namespace Noruk::Game
