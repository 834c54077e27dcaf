#pragma once

#include "core/AdventureBalance.h"
#include "session/TableLoader.h"
#include "session/WidgetSaveData.h"

namespace Noruk::Game {

/// The session's eggs and battle pets, and the one that fights beside the hero.
class Hatchery {
public:
    Hatchery(const Core::AdventureBalance& balance, const TableLoader& loadTable, std::string_view monsterNames,
             const WidgetSaveData& save);
    Hatchery(const Hatchery&) = delete;
    Hatchery& operator=(const Hatchery&) = delete;

    Core::BattlePetBook Book;

    /// Null for none.
    [[nodiscard]] const Core::BattlePetInfo* Deployed() const { return _deployed; }
    [[nodiscard]] double DeployedPower() const { return _deployed ? Book.PowerOf(_deployed->Id) : 0; }

    /// False for the deployed pet and for one that has not hatched.
    bool Deploy(const Core::BattlePetInfo& pet);
    /// Warms the egg by one press. The first pet to hatch is deployed, and so is a new species that is stronger.
    std::optional<Core::HatchResult> Incubate();

    void Capture(WidgetSaveData& save) const;

private:
    const Core::BattlePetInfo* _deployed;
};

} // namespace Noruk::Game
