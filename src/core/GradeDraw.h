#pragma once

#include "core/RandomSource.h"
#include "core/WeaponGrade.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Noruk::Core {

/// The odds behind weapon boxes and pet draws: first a grade by its weight, then any item of that grade. Starters,
/// grades of weight 0 and grades without an item are never drawn. Earlier draws change nothing.
class GradeDraw {
public:
    /// From the grade table; the enumeration's own name for a grade without a row.
    [[nodiscard]] std::string GradeName(WeaponGrade grade) const;
    [[nodiscard]] double Chance(WeaponGrade grade) const;
    /// The grades that can be drawn, in the grade table's order.
    [[nodiscard]] std::vector<WeaponGrade> Grades() const;

protected:
    /// Throws for a negative weight.
    GradeDraw(std::span<const WeaponGrade> itemGrades, std::span<const WeaponGradeInfo> grades);

    template <class Item>
    [[nodiscard]] static std::vector<WeaponGrade> GradesOf(std::span<const Item> items) {
        std::vector<WeaponGrade> grades;
        grades.reserve(items.size());
        for (const Item& item : items) {
            grades.push_back(item.Grade);
        }
        return grades;
    }

    [[nodiscard]] bool IsEmpty() const { return _entries.empty(); }
    /// The drawn item's position; takes the grade roll, then the pick roll.
    [[nodiscard]] std::size_t Pick(RandomSource& random) const;
    [[nodiscard]] std::size_t Pick(double gradeRoll, double pickRoll) const;

private:
    struct GradeEntry {
        WeaponGrade Grade;
        double Weight;
        std::vector<std::size_t> Pool;
    };

    std::vector<GradeEntry> _entries;
    std::map<WeaponGrade, std::string> _names;
    double _totalWeight = 0;
};

} // namespace Noruk::Core
