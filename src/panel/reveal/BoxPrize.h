#pragma once

#include "core/L.h"
#include "session/BoxResult.h"

#include <algorithm>
#include <string>

// What the chest card, the reward stream and the results list all say about an opened box.
namespace Noruk::Game {

/// How much of a show a grade is worth: 0 up to `Uncommon`, and one more for each grade above.
[[nodiscard]] constexpr int GradeRank(Core::WeaponGrade grade) {
    return std::max(0, static_cast<int>(grade) - static_cast<int>(Core::WeaponGrade::Uncommon));
}

[[nodiscard]] inline std::string StoredText(const BoxResult& result) {
    return L::T("보관 ×") + std::to_string(result.Copies);
}

/// The news at the moment of the reveal.
[[nodiscard]] inline std::string PrizeText(const BoxResult& result) {
    return result.IsNew() ? L::T("새 무기!") : StoredText(result);
}

} // namespace Noruk::Game
