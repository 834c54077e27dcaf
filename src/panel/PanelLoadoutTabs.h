#pragma once

#include "core/Adventure.h"
#include "core/BattlePetBook.h"
#include "core/PetBook.h"
#include "core/PetGacha.h"
#include "core/UpgradeTracks.h"
#include "core/WeaponBoxShop.h"
#include "core/WeaponCodex.h"
#include "core/WeaponEnhance.h"
#include "core/WeaponGacha.h"
#include "core/WeaponMastery.h"
#include "session/PetDef.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Noruk::Game {

class PanelFrame;

/// The one door to the Weapon, Upgrade and Pet pages. It keeps what the driver hands it, says in the footer what has
/// changed, and lets the pages read it. A page draws only while it is on screen, and only when something that it shows
/// has changed.
///
/// Whatever is bound must outlive it. A row, a button or a view whose rules were never bound stays hidden.
class PanelLoadoutTabs {
public:
    /// Builds the three pages and attaches them to the frame.
    PanelLoadoutTabs(PanelFrame& frame, const Core::WeaponBook& weapons, const Core::WeaponGacha& gacha,
                     const Core::Adventure& adventure, const Core::IdleUpgrade& idle, std::span<const PetDef> pets);
    ~PanelLoadoutTabs();

    /// A battle pet's power: 0.125 is "12.5%".
    [[nodiscard]] static std::string PowerText(double power);

    // Binding, once. `BindEnhance` needs `BindJobs` before it.

    void BindDrop(const Core::DropUpgrade& drop, double normalChance, double eliteChance);
    void BindShop(const Core::AttackUpgrade& attack, const Core::MoveUpgrade& move, const Core::WeaponBoxShop& boxShop,
                  const Core::CritUpgrade& crit);
    void BindPets(const Core::PetBook& book, const Core::PetGacha& gacha, double codexShare);
    void BindBattlePets(const Core::BattlePetBook& book, double eggDropChance);
    void BindJobs(std::span<const Core::JobInfo> jobs, const Core::WeaponCodex& codex);
    /// `share` is how much of its mastery a weapon gives while it is not equipped.
    void BindMastery(const Core::WeaponMastery& mastery, double share);
    void BindEnhance(const Core::WeaponEnhance& enhance);
    void SetPetTicketEggChance(double chance);

    // In every frame that follows the game, in this order, open or not. The first values raise no notice.

    void RefreshDrop(int level);
    void RefreshShop(int attackLevel, int moveLevel, int boxes, int critLevel);
    /// `current` is one of the book's own weapons; `battlePetIndex` is -1 for none.
    void Refresh(const Core::WeaponInfo& current, int idleLevel, std::int64_t stacks, int petIndex, int battlePetIndex,
                 int battlePetVersion, int petTickets);
    void RefreshMastery(int levels, std::int64_t equippedExp);
    /// Brings the ready dots and the page on screen up to date with the values above; nothing while the panel is
    /// closed.
    void Tick();

    // Each turns the Weapon page to the view that the result belongs to.

    void ShowFusionResult(const Core::FusionResult& result);
    void ShowEnhanceResult(const Core::EnhanceResult& result);

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace Noruk::Game
