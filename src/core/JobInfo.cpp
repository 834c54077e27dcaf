#include "core/JobInfo.h"

#include "base/Text.h"
#include "core/CheckRange.h"
#include "core/CsvTable.h"
#include "core/L.h"

namespace Noruk::Core {

namespace {

JobInfo ReadJob(const CsvTable& table, int row) {
    const auto factor = [&](std::string_view column, double neutral) {
        return table.HasValue(row, column) ? table.GetDouble(row, column) : neutral;
    };
    JobInfo job{
        .Id = table.Get(row, "id"),
        .Name = L::T(table.Get(row, "name")),
        .BasicDamage = factor("basicDamage", 1),
        .SkillDamage = factor("skillDamage", 1),
        .SkillCooldown = factor("skillCooldown", 1),
        .CritChance = factor("critChance", 0),
        .CritDamage = factor("critDamage", 1),
    };
    CheckRange(job.BasicDamage > 0, "basicDamage");
    CheckRange(job.SkillDamage > 0, "skillDamage");
    CheckRange(job.SkillCooldown > 0, "skillCooldown");
    CheckRange(IsChance(job.CritChance), "critChance");
    CheckRange(job.CritDamage >= 1, "critDamage");
    return job;
}

std::string Short(double number) {
    return Base::FormatNumber(number, "0.##");
}

} // namespace

std::vector<JobInfo> JobInfo::Parse(std::string_view csvText) {
    const CsvTable table = CsvTable::Parse(csvText);
    if (table.RowCount() == 0) {
        throw Base::ArgumentError("직업이 하나도 없다");
    }
    std::vector<JobInfo> jobs;
    jobs.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        jobs.push_back(ReadJob(table, row));
    }
    return jobs;
}

std::vector<std::string> JobInfo::Ids(std::span<const JobInfo> jobs) {
    std::vector<std::string> ids;
    ids.reserve(jobs.size());
    for (const JobInfo& job : jobs) {
        ids.push_back(job.Id);
    }
    return ids;
}

std::string JobInfo::TraitLine() const {
    std::vector<std::string> traits;
    const auto addFactor = [&traits](const std::string& label, double factor) {
        if (factor != 1) {
            traits.push_back(label + Short(factor));
        }
    };
    if (BasicDamage == SkillDamage) {
        addFactor(L::T("모든 피해 ×"), BasicDamage);
    } else {
        addFactor(L::T("기본 공격 ×"), BasicDamage);
        addFactor(L::T("기술 ×"), SkillDamage);
    }
    addFactor(L::T("재사용 ×"), SkillCooldown);
    if (CritChance > 0) {
        traits.push_back(L::T("치명타 ") + Short(CritChance * 100) + "% ×" + Short(CritDamage));
    }
    return Base::Join(traits, ", ");
}

} // namespace Noruk::Core
