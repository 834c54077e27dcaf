#include "core/WeaponBook.h"

#include "base/Errors.h"
#include "core/CsvTable.h"
#include "core/EffectColumns.h"
#include "core/IdLookup.h"
#include "core/L.h"

namespace Noruk::Core {

namespace {

WeaponInfo ReadWeapon(const CsvTable& table, int row) {
    const auto mastery = EffectColumns::Read(table, row, "masteryEffect", "masteryValue");
    const auto mastery2 = EffectColumns::Read(table, row, "masteryEffect2", "masteryValue2");
    const std::string skinId = table.Get(row, "skinId");
    const bool hasElement = !table.Get(row, "element").empty();
    return {
        .Id = table.Get(row, "id"),
        .Name = L::T(table.Get(row, "name")),
        .HeroId = table.Get(row, "heroId"),
        .SkinId = skinId,
        .SkillId = table.Get(row, "skillId"),
        .ElementOverride = hasElement ? std::optional(table.GetEnum<SkillElement>(row, "element")) : std::nullopt,
        .Grade = table.GetEnum<WeaponGrade>(row, "grade"),
        .Attack = table.HasValue(row, "attack") ? table.GetDouble(row, "attack") : 0,
        .MasteryEffect = mastery.Effect,
        .MasteryValue = mastery.Value,
        .MasteryEffect2 = mastery2.Effect,
        .MasteryValue2 = mastery2.Value,
    };
}

} // namespace

WeaponBook::WeaponBook(std::vector<WeaponInfo> weapons, const IdEntries<int>& savedCopies)
    : _weapons(std::move(weapons)), _copies(KnownEntries(_weapons, savedCopies)) {
    if (_weapons.empty()) {
        throw Base::ArgumentError("무기가 하나도 없다");
    }
    if (std::ranges::none_of(_weapons, &WeaponInfo::IsStarter)) {
        throw Base::ArgumentError("처음부터 가진 무기(Starter)가 없다");
    }
}

std::vector<WeaponInfo> WeaponBook::Parse(std::string_view csvText) {
    const CsvTable table = CsvTable::Parse(csvText);
    std::vector<WeaponInfo> weapons;
    weapons.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        weapons.push_back(ReadWeapon(table, row));
    }
    return weapons;
}

const WeaponInfo* WeaponBook::Find(std::string_view id) const {
    return FindById(_weapons, id);
}

const WeaponInfo& WeaponBook::FirstStarter() const {
    return *std::ranges::find_if(_weapons, &WeaponInfo::IsStarter);
}

const WeaponInfo* WeaponBook::StarterFor(std::string_view jobId) const {
    const auto found = std::ranges::find_if(
        _weapons, [jobId](const WeaponInfo& weapon) { return weapon.IsStarter() && weapon.HeroId == jobId; });
    return found == _weapons.end() ? nullptr : &*found;
}

int WeaponBook::TotalCopies() const {
    return SumOf(_copies);
}

int WeaponBook::CopiesOf(const WeaponInfo& weapon) const {
    return CountOf(_copies, weapon.Id);
}

int WeaponBook::SpareOf(const WeaponInfo& weapon) const {
    return std::max(0, CopiesOf(weapon) - 1);
}

bool WeaponBook::Owns(const WeaponInfo& weapon) const {
    return weapon.IsStarter() || CopiesOf(weapon) > 0;
}

int WeaponBook::Add(const WeaponInfo& weapon, int count) {
    return AddCount(_copies, weapon.Id, count);
}

void WeaponBook::Grant(const WeaponInfo& weapon) {
    if (!Owns(weapon)) {
        Add(weapon);
    }
}

bool WeaponBook::TakeSpare(const WeaponInfo& weapon, int count) {
    if (count < 0 || count > SpareOf(weapon)) {
        return false;
    }
    if (count > 0) {
        _copies[weapon.Id] -= count;
    }
    return true;
}

} // namespace Noruk::Core
