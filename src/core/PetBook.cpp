#include "core/PetBook.h"

#include "core/CheckRange.h"
#include "core/CsvTable.h"
#include "core/EffectColumns.h"
#include "core/IdLookup.h"

namespace Noruk::Core {

PetBook::PetBook(std::vector<PetInfo> pets, const IdEntries<int>& savedCopies, double effectPerLevel, int maxLevel)
    : _pets(std::move(pets)),
      _copies(KnownEntries(_pets, savedCopies)),
      _effectPerLevel(effectPerLevel),
      _maxLevel(maxLevel) {
    CheckRange(effectPerLevel >= 0, "effectPerLevel");
    CheckRange(maxLevel >= 0, "maxLevel");
    if (std::ranges::none_of(_pets, &PetInfo::IsStarter)) {
        throw Base::ArgumentError("처음부터 가진 펫(Starter)이 없다");
    }
}

std::vector<PetInfo> PetBook::Parse(std::string_view csvText) {
    const CsvTable table = CsvTable::Parse(csvText);
    std::vector<PetInfo> pets;
    pets.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        const auto effect = EffectColumns::Read(table, row, "effect", "value");
        pets.push_back({
            .Id = table.Get(row, "id"),
            .Grade = table.GetEnum<WeaponGrade>(row, "grade"),
            .Effect = effect.Effect,
            .EffectValue = effect.Value,
        });
    }
    return pets;
}

const PetInfo* PetBook::Find(std::string_view id) const {
    return FindById(_pets, id);
}

const PetInfo& PetBook::FirstStarter() const {
    return *std::ranges::find_if(_pets, &PetInfo::IsStarter);
}

double PetBook::EffectAt(const PetInfo& pet, int level) const {
    return level > 0 ? pet.EffectValue * (1 + _effectPerLevel * (level - 1)) : 0;
}

int PetBook::TotalCopies() const {
    return SumOf(_copies);
}

int PetBook::RegisteredCount() const {
    return static_cast<int>(
        std::ranges::count_if(_pets, [this](const PetInfo& pet) { return !pet.IsStarter() && CopiesOf(pet.Id) > 0; }));
}

bool PetBook::AllMaxed() const {
    return _maxLevel > 0 &&
           std::ranges::all_of(_pets, [this](const PetInfo& pet) { return pet.IsStarter() || IsMaxed(pet.Id); });
}

bool PetBook::Owns(std::string_view id) const {
    const PetInfo* pet = Find(id);
    return pet && (pet->IsStarter() || CopiesOf(id) > 0);
}

int PetBook::CopiesOf(std::string_view id) const {
    return CountOf(_copies, id);
}

int PetBook::LevelOf(std::string_view id) const {
    if (!Owns(id)) {
        return 0;
    }
    const int level = std::max(1, CopiesOf(id));
    return _maxLevel > 0 ? std::min(level, _maxLevel) : level;
}

bool PetBook::IsMaxed(std::string_view id) const {
    return _maxLevel > 0 && LevelOf(id) >= _maxLevel;
}

double PetBook::EffectOf(std::string_view id) const {
    const PetInfo* pet = Find(id);
    return pet ? EffectAt(*pet, LevelOf(id)) : 0;
}

int PetBook::Add(const PetInfo& pet, int count) {
    return AddCount(_copies, pet.Id, count);
}

} // namespace Noruk::Core
