#include "session/Hatchery.h"

namespace Noruk::Game {

namespace {

std::vector<Core::BattlePetInfo> LoadSpecies(const TableLoader& loadTable, std::string_view monsterNames) {
    const std::string species = loadTable("BattlePets");
    return Core::BattlePetInfo::Parse(species, loadTable("BattlePetPassives"), monsterNames);
}

std::string IdOf(const Core::BattlePetInfo* pet) {
    return pet ? pet->Id : "";
}

} // namespace

Hatchery::Hatchery(const Core::AdventureBalance& balance, const TableLoader& loadTable, std::string_view monsterNames,
                   const WidgetSaveData& save)
    : Book(balance.NewBattlePetBook(LoadSpecies(loadTable, monsterNames),
                                    {.Eggs = save.EggEntries(),
                                     .Levels = save.BattlePetEntries(),
                                     .IncubatingId = save.incubatingEgg,
                                     .IncubationPresses = save.incubationPresses})),
      _deployed(Book.IsHatched(save.battlePetId) ? Book.Find(save.battlePetId) : nullptr) {}

bool Hatchery::Deploy(const Core::BattlePetInfo& pet) {
    if (&pet == _deployed || !Book.IsHatched(pet.Id)) {
        return false;
    }
    _deployed = &pet;
    return true;
}

std::optional<Core::HatchResult> Hatchery::Incubate() {
    const auto hatched = Book.Advance(1);
    if (hatched && (!_deployed || (hatched->IsNew() && Book.PowerOf(hatched->Pet->Id) > DeployedPower()))) {
        _deployed = hatched->Pet;
    }
    return hatched;
}

void Hatchery::Capture(WidgetSaveData& save) const {
    save.battlePetId = IdOf(_deployed);
    save.SetEggs(Book.Eggs());
    save.SetBattlePets(Book.Levels());
    save.incubatingEgg = IdOf(Book.Incubating());
    save.incubationPresses = Book.IncubationPresses();
}

} // namespace Noruk::Game
