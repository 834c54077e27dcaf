#pragma once

#include "core/SkillInfo.h"
#include "ui/UiFactory.h"

namespace Noruk::Game {

/// The colour of a skill's name, numbers and bar.
[[nodiscard]] inline Engine::Color SkillColor(const Core::SkillInfo& skill) {
    return skill.Element == Core::SkillElement::None ? UiFactory::Gold : UiFactory::ElementColor(skill.Element);
}

} // namespace Noruk::Game
