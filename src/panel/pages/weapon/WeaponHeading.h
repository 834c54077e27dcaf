#pragma once

#include "panel/kit/ChipRow.h"
#include "panel/kit/PanelContext.h"
#include "panel/pages/weapon/WeaponModel.h"

namespace Noruk::Game {

/// The Weapon page's top row: a chip for each job or, without jobs, the equipped weapon.
class WeaponHeading {
public:
    /// `showEquipped` is the click on the equipped weapon, and on the chip of the job already shown.
    WeaponHeading(Engine::Node& page, const PanelContext& context, const WeaponModel& model,
                  std::function<void()> showEquipped);
    WeaponHeading(const WeaponHeading&) = delete;
    WeaponHeading& operator=(const WeaponHeading&) = delete;

    /// Once, when the model has its jobs.
    void AddJobChips();
    void Draw();

private:
    /// How much of its level a chip has room for, from the least.
    enum class LevelForm { None, Number, Full };

    void ChooseJob(int index) const;
    [[nodiscard]] LevelForm SharedLevelForm() const;
    void DrawJobs();
    void DrawEquipped(const Core::WeaponInfo& weapon);

    const PanelContext& _context;
    const WeaponModel& _model;
    std::function<void()> _showEquipped;
    UiButton& _equipped;
    Engine::Image& _equippedIcon;
    ChipRow _jobs;
};

} // namespace Noruk::Game
