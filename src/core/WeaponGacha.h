#pragma once

#include "core/GradeDraw.h"
#include "core/WeaponInfo.h"

#include <span>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// Draws what a weapon box holds, among the weapons of every job. The weapons must outlive it.
class WeaponGacha : public GradeDraw {
public:
    /// Throws when nothing could be drawn.
    WeaponGacha(std::span<const WeaponInfo> weapons, std::span<const WeaponGradeInfo> grades);

    /// Reads "WeaponGrades" or "PetGrades", sorted by grade.
    [[nodiscard]] static std::vector<WeaponGradeInfo> ParseGrades(std::string_view csvText);

    [[nodiscard]] const WeaponInfo& Roll(RandomSource& random) const { return _weapons[Pick(random)]; }
    [[nodiscard]] const WeaponInfo& Roll(double gradeRoll, double pickRoll) const {
        return _weapons[Pick(gradeRoll, pickRoll)];
    }

private:
    std::span<const WeaponInfo> _weapons;
};

} // namespace Noruk::Core
