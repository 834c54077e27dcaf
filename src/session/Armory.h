#pragma once

#include "core/AdventureBalance.h"
#include "core/WeaponCodex.h"
#include "core/WeaponGacha.h"
#include "session/TableLoader.h"
#include "session/WidgetSaveData.h"

namespace Noruk::Game {

/// The session's weapons: the books that hold them, the one in hand, and the one that each job last held.
/// It chooses weapons; the session equips them, since that changes the fight too.
class Armory {
public:
    /// Holds the first starter until the session equips the saved weapon.
    Armory(const Core::AdventureBalance& balance, const TableLoader& loadTable, const WidgetSaveData& save);
    Armory(const Armory&) = delete;
    Armory& operator=(const Armory&) = delete;

    Core::WeaponBook Weapons;
    Core::WeaponMastery Mastery;
    Core::WeaponEnhance Enhance;
    const std::vector<Core::WeaponGradeInfo> Grades;
    const Core::WeaponGacha Gacha;
    Core::WeaponCodex Codex;

    [[nodiscard]] const Core::WeaponInfo& Held() const { return *_held; }
    void Hold(const Core::WeaponInfo& weapon);

    /// The weapon that a record had equipped. One from before weapons had ids is found by its look, and granted.
    [[nodiscard]] const Core::WeaponInfo& SavedWeapon(const WidgetSaveData& save);
    /// What the job last held, else its starter; null when it has neither.
    [[nodiscard]] const Core::WeaponInfo* WeaponFor(std::string_view jobId) const;
    /// Of a first copy and the best choice so far, the one to be holding: it stays in the job and only ever rises in
    /// grade.
    [[nodiscard]] static const Core::WeaponInfo& Better(const Core::WeaponInfo& best,
                                                        const Core::WeaponInfo& firstCopy);

    /// Gives the held weapon experience; true when that raised its mastery.
    bool Practise(std::int64_t exp);
    /// Of all weapons together.
    [[nodiscard]] int MasteryLevels() const { return _masteryLevels; }

    void Capture(WidgetSaveData& save) const;

private:
    const Core::WeaponInfo* _held;
    Core::IdMap<std::string> _jobWeapons;
    int _masteryLevels = 0;
};

} // namespace Noruk::Game
