#include "core/BattlePetBook.h"

#include "core/CheckRange.h"
#include "core/IdLookup.h"

#include <limits>

namespace Noruk::Core {

BattlePetBook::BattlePetBook(std::vector<BattlePetInfo> pets, const SavedBattlePets& saved, const BattlePetRules& rules)
    : _pets(std::move(pets)),
      _rules(rules),
      _eggs(KnownEntries(_pets, saved.Eggs)),
      _levels(KnownEntries(_pets, saved.Levels)) {
    CheckRange(rules.HatchPresses > 0, "hatchPresses");
    CheckRange(rules.PowerBase >= 0, "powerBase");
    CheckRange(rules.PowerPerOrder >= 0, "powerPerOrder");
    CheckRange(rules.PowerPerLevel >= 0, "powerPerLevel");
    CheckRange(rules.CodexBonusPer >= 0, "codexBonusPer");

    if (EggsOf(saved.IncubatingId) > 0) {
        _incubating = IndexOf(saved.IncubatingId);
        _incubationPresses = std::clamp(saved.IncubationPresses, 0, HatchPresses() - 1);
    } else {
        ChooseNextEgg();
    }
}

const BattlePetInfo* BattlePetBook::Find(std::string_view id) const {
    return FindById(_pets, id);
}

int BattlePetBook::IndexOf(std::string_view id) const {
    const BattlePetInfo* pet = Find(id);
    return pet ? static_cast<int>(pet - _pets.data()) : -1;
}

int BattlePetBook::EggsOf(std::string_view id) const {
    return CountOf(_eggs, id);
}

int BattlePetBook::TotalEggs() const {
    return SumOf(_eggs);
}

int BattlePetBook::LevelOf(std::string_view id) const {
    return CountOf(_levels, id);
}

double BattlePetBook::LevelFactor(int level) const {
    return level > 0 ? 1 + _rules.PowerPerLevel * (level - 1) : 0;
}

double BattlePetBook::PowerAt(const BattlePetInfo& pet, int level) const {
    return _rules.PowerBase * (1 + _rules.PowerPerOrder * (std::max(1, pet.Order) - 1)) * LevelFactor(level);
}

double BattlePetBook::PowerOf(std::string_view id) const {
    const BattlePetInfo* pet = Find(id);
    return pet ? PowerAt(*pet, LevelOf(id)) : 0;
}

double BattlePetBook::PassiveAt(const BattlePetInfo& pet, int level) const {
    return pet.Effect != PetEffect::None ? pet.EffectValue * LevelFactor(level) : 0;
}

double BattlePetBook::PassiveOf(std::string_view id) const {
    const BattlePetInfo* pet = Find(id);
    return pet ? PassiveAt(*pet, LevelOf(id)) : 0;
}

BattlePetBook::PassiveTotals BattlePetBook::Passives() const {
    PassiveTotals totals;
    for (const BattlePetInfo& pet : _pets) {
        totals.Add(pet.Effect, PassiveOf(pet.Id));
    }
    return totals;
}

int BattlePetBook::AddEgg(const BattlePetInfo& pet, int count) {
    const int eggs = AddCount(_eggs, pet.Id, count);
    Changed();
    if (!_incubating) {
        ChooseNextEgg();
    }
    return eggs;
}

void BattlePetBook::Grant(const BattlePetInfo& pet) {
    if (Find(pet.Id) && !IsHatched(pet.Id)) {
        _levels[pet.Id] = 1;
        Changed();
    }
}

std::optional<HatchResult> BattlePetBook::Advance(int presses) {
    if (presses <= 0 || !_incubating) {
        return std::nullopt;
    }
    const int needed = HatchPresses() - _incubationPresses;
    if (presses < needed) {
        _incubationPresses += presses;
        return std::nullopt;
    }

    const BattlePetInfo& pet = *Incubating();
    if (--_eggs[pet.Id] == 0) {
        _eggs.erase(pet.Id);
    }
    const int level = AddCount(_levels, pet.Id, 1);
    Changed();

    ChooseNextEgg();
    if (_incubating) {
        _incubationPresses = std::min(presses - needed, HatchPresses() - 1);
    }
    return HatchResult{.Pet = &pet, .Level = level};
}

void BattlePetBook::ChooseNextEgg() {
    _incubating.reset();
    _incubationPresses = 0;
    for (std::size_t index = 0; index < _pets.size(); ++index) {
        const std::string& id = _pets[index].Id;
        if (EggsOf(id) > 0 && (!_incubating || LevelOf(id) < LevelOf(Incubating()->Id))) {
            _incubating = index;
        }
    }
}

void BattlePetBook::Changed() {
    _version = _version == std::numeric_limits<int>::max() ? 0 : _version + 1;
}

} // namespace Noruk::Core
