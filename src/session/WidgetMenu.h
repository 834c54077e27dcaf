#pragma once

#include "core/PetEffect.h"
#include "core/WeaponGrade.h"

#include <string>

// The command ids that the panel raises and the driver carries out, and two texts that both write.
namespace Noruk::Game::WidgetMenu {

inline constexpr int OpenBox = 2;
inline constexpr int OpenAllBoxes = 3;
inline constexpr int UpgradeIdle = 4;
inline constexpr int UpgradeDrop = 5;
inline constexpr int RollPet = 6;
inline constexpr int ToggleAutoBoss = 7;
inline constexpr int RenamePlayer = 8;
inline constexpr int UpgradeAttack = 11;
inline constexpr int UpgradeMove = 12;
inline constexpr int BuyWeaponBox = 13;
inline constexpr int StageDown10 = 14;
inline constexpr int StageDown = 15;
inline constexpr int StageUp = 16;
inline constexpr int StageUp10 = 17;
inline constexpr int StageTop = 18;
inline constexpr int StageRecommended = 19;
inline constexpr int StartRaid = 20;
inline constexpr int RollPetTicket = 21;
inline constexpr int UpgradeCrit = 22;
inline constexpr int SignUp = 23;
inline constexpr int SignIn = 24;

// Each of these begins a range: add an index into the session's weapons, jobs, pets or battle pets.
inline constexpr int WeaponBase = 100;
inline constexpr int JobBase = 9000;
inline constexpr int FuseBase = 9100;
inline constexpr int EnhanceBase = 9200;
inline constexpr int PetBase = 10000;
inline constexpr int BattlePetBase = 20000;

inline constexpr int FuseIdsPerJob = 10;

[[nodiscard]] constexpr int FuseCommand(int jobIndex, Core::WeaponGrade grade) {
    return FuseBase + FuseIdsPerJob * jobIndex + static_cast<int>(grade);
}

[[nodiscard]] constexpr int EnhanceCommand(int weaponIndex) {
    return EnhanceBase + weaponIndex;
}

/// 0.125 is "12.50%".
[[nodiscard]] std::string Percent(double chance);

/// What an effect does at that value, in the player's language.
[[nodiscard]] std::string PetEffectText(Core::PetEffect effect, double value);

} // namespace Noruk::Game::WidgetMenu
