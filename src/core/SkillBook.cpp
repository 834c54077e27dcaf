#include "core/SkillBook.h"

#include "base/Errors.h"
#include "core/CsvTable.h"
#include "core/IdLookup.h"
#include "core/L.h"

namespace Noruk::Core {

SkillBook::SkillBook(std::vector<SkillInfo> skills) : _skills(std::move(skills)) {
    for (const SkillInfo& skill : _skills) {
        if (Find(skill.Id) != &skill) {
            throw Base::ArgumentError("기술 id가 겹친다: " + skill.Id);
        }
    }
}

SkillBook SkillBook::Parse(std::string_view csvText) {
    const CsvTable table = CsvTable::Parse(csvText);
    std::vector<SkillInfo> skills;
    skills.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        skills.push_back({
            .Id = table.Get(row, "id"),
            .HeroId = table.Get(row, "heroId"),
            .Name = L::T(table.Get(row, "name")),
            .Grade = table.GetEnum<SkillGrade>(row, "grade"),
            .Element = table.GetEnum<SkillElement>(row, "element"),
            .Power = table.GetDouble(row, "power"),
            .CooldownStages = table.GetInt(row, "cooldownStages"),
            .Hits = std::max(1, table.GetInt(row, "hits")),
        });
    }
    return SkillBook(std::move(skills));
}

const SkillInfo* SkillBook::Find(std::string_view id) const {
    return FindById(_skills, id);
}

std::vector<const SkillInfo*> SkillBook::ForHero(std::string_view heroId) const {
    std::vector<const SkillInfo*> skills;
    for (const SkillInfo& skill : _skills) {
        if (skill.HeroId == heroId) {
            skills.push_back(&skill);
        }
    }
    return skills;
}

} // namespace Noruk::Core
