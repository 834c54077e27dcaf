#include "session/Companions.h"

#include "base/Errors.h"
#include "core/WeaponGacha.h"

#include <algorithm>

namespace Noruk::Game {

Companions::Companions(const Core::AdventureBalance& balance, const TableLoader& loadTable, std::vector<PetDef> pets,
                       const WidgetSaveData& save)
    : _pets(std::move(pets)),
      _book(balance.NewPetBook(Core::PetBook::Parse(loadTable("PetGacha")), save.PetCopyEntries())),
      _gacha(_book.All(), Core::WeaponGacha::ParseGrades(loadTable("PetGrades")), balance.PetGachaCost,
             balance.PetGachaCostGrowth) {
    if (_pets.empty()) {
        throw Base::ArgumentError("펫이 하나도 없다");
    }
    const std::string& id = _book.Owns(save.petId) ? save.petId : _book.FirstStarter().Id;
    _index = IndexOfPet(id).value_or(IndexOfPet(DefaultPetId).value_or(0));
}

bool Companions::Change(int index) {
    if (index < 0 || index >= std::ssize(_pets) || index == _index ||
        !_book.Owns(_pets[static_cast<std::size_t>(index)].Id)) {
        return false;
    }
    _index = index;
    return true;
}

bool Companions::Receive(const Core::PetInfo& pet, int count) {
    const bool isFirst = _book.CopiesOf(pet.Id) == 0;
    _book.Add(pet, count);

    const Core::PetInfo* current = _book.Find(Current().Id);
    const auto index = IndexOfPet(pet.Id);
    if (!isFirst || !index || (current && pet.Grade <= current->Grade)) {
        return false;
    }
    _index = *index;
    return true;
}

PetRollResult Companions::RegisterRolledPet(const Core::PetInfo& pet) {
    const bool equipped = Receive(pet, 1);
    const int copies = _book.CopiesOf(pet.Id);
    const int level = _book.LevelOf(pet.Id);
    return {.Pet = &pet,
            .Copies = copies,
            .Level = level,
            .MaxLevel = _book.MaxLevel(),
            .EffectBefore = copies == 1 ? 0 : _book.EffectAt(pet, std::min(level, copies - 1)),
            .EffectAfter = _book.EffectAt(pet, level),
            .Equipped = equipped,
            .GradeName = _gacha.GradeName(pet.Grade)};
}

void Companions::Capture(WidgetSaveData& save) const {
    save.petId = Current().Id;
    save.SetPetCopies(_book.Copies());
}

std::optional<int> Companions::IndexOfPet(std::string_view id) const {
    const auto found = std::ranges::find(_pets, id, &PetDef::Id);
    return id.empty() || found == _pets.end() ? std::nullopt : std::optional(static_cast<int>(found - _pets.begin()));
}

} // namespace Noruk::Game
