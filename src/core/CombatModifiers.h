#pragma once

namespace Noruk::Core {

/// What upgrades, pets, mastery, the codex and the weapon do to the fight. The session works them out and sets them.
struct CombatModifiers {
    double DropChanceMultiplier = 1;
    double DamageMultiplier = 1;
    double WeaponAttackMultiplier = 1;
    double ExpMultiplier = 1;
    double GoldMultiplier = 1;
    double BossDamageMultiplier = 1;
    double SkillDamageMultiplier = 1;
    double CounterLossMultiplier = 1;
    double BossTimeBonus = 0;    ///< Seconds.
    double BattlePetPower = 0;   ///< The deployed pet's hit as a share of the base damage.
    double PressesPerSecond = 1; ///< The player's recent pace; only the boss estimates use it.
    double CritChanceBonus = 0;
    int StepsReduction = 0;
};

} // namespace Noruk::Core
