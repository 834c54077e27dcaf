#pragma once

#include "core/WeaponGrade.h"
#include "panel/kit/ChipRow.h"

#include <optional>

namespace Noruk::Game {

/// What fills the Weapon page below its two rows of chips.
enum class WeaponView { Equipment, Fusion, Enhance };

/// The Weapon page's second row: the grades that the grid can be narrowed to, then the tabs of the other two views,
/// which start hidden.
class WeaponChips {
public:
    using GradeHandler = std::function<void(std::optional<Core::WeaponGrade>)>;

    WeaponChips(Engine::Node& page, ButtonRegistry& buttons, const GradeHandler& onGrade,
                const std::function<void(WeaponView)>& onView);

    /// Each shows the tab and hands it over; `SetWidth` must follow. Fusion takes the starters' place, since a job has
    /// only one of those.
    UiButton& AddFusionTab();
    UiButton& AddEnhanceTab();

    void SetWidth(float width);
    void Select(WeaponView view, std::optional<Core::WeaponGrade> grade);

private:
    ChipRow _chips;
};

} // namespace Noruk::Game
