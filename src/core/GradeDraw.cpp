#include "core/GradeDraw.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "core/RollMath.h"

#include <algorithm>

namespace Noruk::Core {

GradeDraw::GradeDraw(std::span<const WeaponGrade> itemGrades, std::span<const WeaponGradeInfo> grades) {
    for (const WeaponGradeInfo& row : grades) {
        if (row.Weight < 0) {
            throw Base::ArgumentError(Base::Format("등급 무게가 음수다: {0}", NameOf(row.Grade)));
        }
        _names[row.Grade] = row.Name;

        std::vector<std::size_t> pool;
        for (std::size_t item = 0; item < itemGrades.size(); ++item) {
            if (itemGrades[item] == row.Grade) {
                pool.push_back(item);
            }
        }
        if (row.Grade != WeaponGrade::Starter && row.Weight > 0 && !pool.empty()) {
            _entries.push_back({row.Grade, row.Weight, std::move(pool)});
            _totalWeight += row.Weight;
        }
    }
}

std::string GradeDraw::GradeName(WeaponGrade grade) const {
    const auto found = _names.find(grade);
    return found == _names.end() ? std::string(NameOf(grade)) : found->second;
}

double GradeDraw::Chance(WeaponGrade grade) const {
    const auto found = std::ranges::find(_entries, grade, &GradeEntry::Grade);
    return found == _entries.end() ? 0 : found->Weight / _totalWeight;
}

std::vector<WeaponGrade> GradeDraw::Grades() const {
    return GradesOf(std::span(_entries));
}

std::size_t GradeDraw::Pick(RandomSource& random) const {
    const double gradeRoll = random.NextDouble();
    const double pickRoll = random.NextDouble();
    return Pick(gradeRoll, pickRoll);
}

std::size_t GradeDraw::Pick(double gradeRoll, double pickRoll) const {
    // The last entry also takes whatever rounding leaves over.
    double rest = RollMath::Clamp01(gradeRoll) * _totalWeight;
    auto entry = _entries.begin();
    for (; entry + 1 != _entries.end() && rest >= entry->Weight; ++entry) {
        rest -= entry->Weight;
    }
    return entry->Pool[RollMath::Index(pickRoll, static_cast<int>(entry->Pool.size()))];
}

} // namespace Noruk::Core
