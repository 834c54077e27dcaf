#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// One row of the table "Jobs": a hero class and its factors, where 1 is neutral.
struct JobInfo {
    std::string Id;
    std::string Name;
    double BasicDamage = 1;
    double SkillDamage = 1;
    double SkillCooldown = 1;
    double CritChance = 0;
    double CritDamage = 1;

    /// At least one job, in table order; throws for a factor out of range.
    [[nodiscard]] static std::vector<JobInfo> Parse(std::string_view csvText);
    [[nodiscard]] static std::vector<std::string> Ids(std::span<const JobInfo> jobs);

    /// What the job's own critical hits multiply its damage by, on average.
    [[nodiscard]] double CritFactor() const { return CritChance * (CritDamage - 1) + 1; }
    /// The factors that are not neutral, in one translated line.
    [[nodiscard]] std::string TraitLine() const;
};

} // namespace Noruk::Core
