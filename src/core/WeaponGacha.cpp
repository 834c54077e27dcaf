#include "core/WeaponGacha.h"

#include "core/CheckRange.h"
#include "core/CsvTable.h"
#include "core/L.h"

#include <algorithm>

namespace Noruk::Core {

WeaponGacha::WeaponGacha(std::span<const WeaponInfo> weapons, std::span<const WeaponGradeInfo> grades)
    : GradeDraw(GradesOf(weapons), grades), _weapons(weapons) {
    if (IsEmpty()) {
        throw Base::ArgumentError("상자에서 나올 무기가 없다");
    }
}

std::vector<WeaponGradeInfo> WeaponGacha::ParseGrades(std::string_view csvText) {
    const CsvTable table = CsvTable::Parse(csvText);
    std::vector<WeaponGradeInfo> grades;
    for (int row = 0; row < table.RowCount(); ++row) {
        grades.push_back({
            .Grade = table.GetEnum<WeaponGrade>(row, "grade"),
            .Name = L::T(table.Get(row, "name")),
            .Weight = table.GetDouble(row, "weight"),
            .CodexBonus = table.HasColumn("codexBonus") ? table.GetDouble(row, "codexBonus") : 0,
            .FusionCost = table.HasColumn("fusionCost") ? table.GetInt(row, "fusionCost") : 0,
        });
        CheckRange(grades.back().CodexBonus >= 0, "codexBonus");
        CheckRange(grades.back().FusionCost >= 0, "fusionCost");
    }
    std::ranges::stable_sort(grades, {}, &WeaponGradeInfo::Grade);
    return grades;
}

} // namespace Noruk::Core
