#pragma once

#include "core/SkillInfo.h"

#include <string_view>
#include <vector>

namespace Noruk::Core {

/// Every skill, in table order. The skills keep their addresses as long as the book lives.
class SkillBook {
public:
    /// Throws when an id occurs twice.
    explicit SkillBook(std::vector<SkillInfo> skills);

    /// Reads the table "Skills".
    [[nodiscard]] static SkillBook Parse(std::string_view csvText);

    [[nodiscard]] const std::vector<SkillInfo>& All() const { return _skills; }
    /// Null for an unknown id.
    [[nodiscard]] const SkillInfo* Find(std::string_view id) const;
    [[nodiscard]] std::vector<const SkillInfo*> ForHero(std::string_view heroId) const;

private:
    std::vector<SkillInfo> _skills;
};

} // namespace Noruk::Core
