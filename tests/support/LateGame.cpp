#include "support/LateGame.h"

#include "session/GameSession.h"
#include "support/ShippedTable.h"

namespace Noruk::Testing {

using namespace Game;

WidgetSaveData LateGame() {
    const GameSession game({}, ShippedTable, PetDef::ParseAll(ShippedTable("Pets")), {}, nullptr);
    WidgetSaveData save{.totalStacks = 987'654'321,
                        .idleLevel = 99,
                        .dropLevel = 8,
                        .attackLevel = 85,
                        .moveLevel = 2,
                        .critLevel = 12,
                        .weaponBoxes = 120,
                        .kills = 1'234'567,
                        .stage = 120,
                        .bestStage = 124,
                        .petTickets = 12};
    int n = 0;
    for (const Core::WeaponInfo& weapon : game.Weapons().All()) {
        save.weaponCopies.push_back({weapon.Id, ++n * n % 11 * 3});
        save.weaponMastery.push_back({weapon.Id, n * 5000LL});
        save.weaponEnhance.push_back({weapon.Id, Core::WeaponEnhance::IsEnhanceable(weapon) ? n % 5 + 1 : 0});
        save.weaponId = weapon.Id;
        save.job = weapon.HeroId;
    }
    for (const Core::JobInfo& job : game.Jobs()) {
        save.jobs.push_back({job.Id, ++n * 3, 0});
    }
    for (const PetDef& pet : game.Pets()) {
        save.petCopies.push_back({pet.Id, ++n % 4 * 4});
    }
    for (const Core::BattlePetInfo& pet : game.BattlePets().All()) {
        save.battlePets.push_back({pet.Id, (pet.Order + 2) % 4 * 6});
        save.eggs.push_back({pet.Id, pet.Order % 3});
    }
    save.battlePetId = save.battlePets.front().id;
    save.incubatingEgg = save.eggs.at(1).id;
    save.incubationPresses = game.BattlePets().HatchPresses() * 2 / 3;
    return save;
}

} // namespace Noruk::Testing
