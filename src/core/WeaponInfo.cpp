#include "core/WeaponInfo.h"

namespace Noruk::Core {

std::optional<SkillInfo> WeaponInfo::ResolveSkill(const SkillBook& skills) const {
    const SkillInfo* skill = skills.Find(SkillId);
    if (!skill) {
        return std::nullopt;
    }
    return skill->WithElement(ElementOverride.value_or(skill->Element));
}

} // namespace Noruk::Core
