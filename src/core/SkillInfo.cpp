#include "core/SkillInfo.h"

namespace Noruk::Core {

EnumNames NamesOf(SkillGrade) {
    static constexpr std::string_view Members[] = {"Basic", "Normal", "Advanced", "Secret", "Signature", "Ultimate"};
    return {"SkillGrade", Members};
}

EnumNames NamesOf(SkillElement) {
    static constexpr std::string_view Members[] = {"None", "Fire", "Water", "Wind", "Dark", "Blood"};
    return {"SkillElement", Members};
}

SkillInfo SkillInfo::WithElement(SkillElement element) const {
    SkillInfo skill = *this;
    skill.Element = element;
    return skill;
}

} // namespace Noruk::Core
