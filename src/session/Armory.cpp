#include "session/Armory.h"

#include "base/Math.h"

namespace Noruk::Game {

using Core::WeaponInfo;

Armory::Armory(const Core::AdventureBalance& balance, const TableLoader& loadTable, const WidgetSaveData& save)
    : Weapons(Core::WeaponBook::Parse(loadTable("Weapons")), save.WeaponCopyEntries()),
      Mastery(balance.NewMastery(Weapons.All(), save.WeaponMasteryEntries())),
      Enhance(balance.NewEnhance(Weapons.All(), save.WeaponEnhanceEntries())),
      Grades(Core::WeaponGacha::ParseGrades(loadTable("WeaponGrades"))),
      Gacha(Weapons.All(), Grades),
      Codex(Weapons, Grades),
      _held(&Weapons.FirstStarter()),
      _jobWeapons(save.JobWeaponMap()) {
    for (const WeaponInfo& weapon : Weapons.All()) {
        Base::AddTo(_masteryLevels, Mastery.LevelOf(weapon));
    }
}

void Armory::Hold(const WeaponInfo& weapon) {
    _held = &weapon;
    _jobWeapons[weapon.HeroId] = weapon.Id;
}

const WeaponInfo& Armory::SavedWeapon(const WidgetSaveData& save) {
    if (const WeaponInfo* weapon = Weapons.Find(save.weaponId)) {
        return Weapons.Owns(*weapon) ? *weapon : Weapons.FirstStarter();
    }
    for (const WeaponInfo& weapon : Weapons.All()) {
        if (weapon.HeroId == save.heroId && weapon.SkinId == save.weaponSkin) {
            Weapons.Grant(weapon);
            return weapon;
        }
    }
    return Weapons.FirstStarter();
}

const WeaponInfo* Armory::WeaponFor(std::string_view jobId) const {
    const auto remembered = _jobWeapons.find(jobId);
    const WeaponInfo* weapon = remembered != _jobWeapons.end() ? Weapons.Find(remembered->second) : nullptr;
    return weapon && weapon->HeroId == jobId && Weapons.Owns(*weapon) ? weapon : Weapons.StarterFor(jobId);
}

const WeaponInfo& Armory::Better(const WeaponInfo& best, const WeaponInfo& firstCopy) {
    return firstCopy.HeroId == best.HeroId && firstCopy.Grade > best.Grade ? firstCopy : best;
}

bool Armory::Practise(std::int64_t exp) {
    const int levels = Mastery.AddExp(*_held, exp);
    Base::AddTo(_masteryLevels, levels);
    return levels > 0;
}

void Armory::Capture(WidgetSaveData& save) const {
    save.weaponId = _held->Id;
    save.heroId = _held->HeroId;
    save.weaponSkin = _held->SkinId;
    save.SetWeaponCopies(Weapons.Copies());
    save.SetWeaponMastery(Mastery.Entries());
    save.SetWeaponEnhance(Enhance.Entries());
    save.SetJobWeapons(_jobWeapons);
}

} // namespace Noruk::Game
