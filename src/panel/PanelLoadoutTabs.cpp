#include "panel/PanelLoadoutTabs.h"

#include "panel/frame/PanelFrame.h"
#include "panel/kit/PanelText.h"
#include "panel/pages/pet/PanelPetTab.h"
#include "panel/pages/upgrade/PanelUpgradeTab.h"
#include "panel/pages/weapon/PanelWeaponTab.h"
#include "panel/pages/weapon/WeaponText.h"
#include "session/PetName.h"

#include <utility>

namespace Noruk::Game {

struct PanelLoadoutTabs::Parts {
    PanelFrame& Frame;
    WeaponModel Weapons;
    UpgradeModel Upgrades;
    PetModel Pets;

    PanelWeaponTab WeaponPage{Frame.Pages().Layer(PanelTab::Weapon), Frame.Context(), Weapons};
    PanelUpgradeTab UpgradePage{Frame.Pages().Layer(PanelTab::Upgrade), Frame.Context(), Upgrades};
    PanelPetTab PetPage{Frame.Pages().Layer(PanelTab::Pet), Frame.Context(), Pets};

    // Each stores a value from the driver, and tells the player when it is news.

    void SetLevel(int& level, int now, std::string_view noticeKey) const {
        const int before = std::exchange(level, now);
        if (before >= 0 && now > before) {
            Frame.ShowNews(L::T(noticeKey) + std::to_string(now));
        }
    }

    void SetWeapon(const Core::WeaponInfo& weapon) {
        const Core::WeaponInfo* before = std::exchange(Weapons.Equipped, &weapon);
        if (!before || before == &weapon) {
            return;
        }
        if (Weapons.HasJobs() && before->HeroId != weapon.HeroId) {
            WeaponPage.OnJobSwitched();
            Frame.ShowNews(Base::Format("{0} Lv.{1}  {2}", Weapons.JobName(weapon.HeroId),
                                        Weapons.JobLevel(weapon.HeroId), weapon.Name));
        } else {
            Frame.ShowNews(weapon.Name + L::T(" 장착") + (weapon.Attack > 0 ? "  " + AttackText(Weapons, weapon) : ""));
        }
    }

    void SetCompanion(int index) {
        const int before = std::exchange(Pets.CompanionIndex, index);
        if (index == before || !Pets.Companion()) {
            return;
        }
        if (before < 0) {
            PetPage.ShowCompanion();
        } else {
            Frame.ShowNews(PetName(Pets.Companion()->Id) + L::T(" 동행"));
        }
    }

    void SetBattlePet(int index, int version) {
        const bool first = std::exchange(Pets.BattlePetVersion, version) < 0;
        const int before = std::exchange(Pets.DeployedIndex, index);
        if (!first && index != before && Pets.Deployed()) {
            Frame.ShowNews(Pets.Deployed()->Name + L::T(" 출전!"));
        }
    }
};

PanelLoadoutTabs::PanelLoadoutTabs(PanelFrame& frame, const Core::WeaponBook& weapons, const Core::WeaponGacha& gacha,
                                   const Core::Adventure& adventure, const Core::IdleUpgrade& idle,
                                   std::span<const PetDef> pets)
    : _parts(new Parts{.Frame = frame,
                       .Weapons = {.Book = weapons, .Gacha = gacha, .Adventure = adventure},
                       .Upgrades = {.Adventure = adventure, .Idle = idle},
                       .Pets = {.Pets = pets}}) {
    frame.Pages().Attach(PanelTab::Weapon, _parts->WeaponPage);
    frame.Pages().Attach(PanelTab::Upgrade, _parts->UpgradePage);
    frame.Pages().Attach(PanelTab::Pet, _parts->PetPage);
}

PanelLoadoutTabs::~PanelLoadoutTabs() = default;

std::string PanelLoadoutTabs::PowerText(double power) {
    return ShortPercent(power);
}

// Binding

void PanelLoadoutTabs::BindDrop(const Core::DropUpgrade& drop, double normalChance, double eliteChance) {
    UpgradeModel& model = _parts->Upgrades;
    model.Drop = &drop;
    model.NormalDropChance = normalChance;
    model.EliteDropChance = eliteChance;
    _parts->UpgradePage.Invalidate();
}

void PanelLoadoutTabs::BindShop(const Core::AttackUpgrade& attack, const Core::MoveUpgrade& move,
                                const Core::WeaponBoxShop& boxShop, const Core::CritUpgrade& crit) {
    UpgradeModel& model = _parts->Upgrades;
    model.Attack = &attack;
    model.Move = &move;
    model.BoxShop = &boxShop;
    model.Crit = &crit;
    _parts->UpgradePage.Invalidate();
}

void PanelLoadoutTabs::BindPets(const Core::PetBook& book, const Core::PetGacha& gacha, double codexShare) {
    PetModel& model = _parts->Pets;
    model.Book = &book;
    model.Gacha = &gacha;
    model.CodexShare = codexShare;
    _parts->PetPage.Invalidate();
}

void PanelLoadoutTabs::BindBattlePets(const Core::BattlePetBook& book, double eggDropChance) {
    PetModel& model = _parts->Pets;
    model.BattlePets = &book;
    model.EggDropChance = eggDropChance;
    model.BattlePetVersion = -1;
    _parts->PetPage.Invalidate();
}

void PanelLoadoutTabs::SetPetTicketEggChance(double chance) {
    _parts->Pets.TicketEggChance = chance;
    _parts->PetPage.Invalidate();
}

void PanelLoadoutTabs::BindJobs(std::span<const Core::JobInfo> jobs, const Core::WeaponCodex& codex) {
    WeaponModel& model = _parts->Weapons;
    if (!model.HasJobs() && !jobs.empty()) {
        model.Jobs = jobs;
        model.Codex = &codex;
        _parts->WeaponPage.OfferJobs();
    }
}

void PanelLoadoutTabs::BindMastery(const Core::WeaponMastery& mastery, double share) {
    _parts->Weapons.Mastery = &mastery;
    _parts->Weapons.MasteryShare = share;
    _parts->WeaponPage.Invalidate();
}

void PanelLoadoutTabs::BindEnhance(const Core::WeaponEnhance& enhance) {
    WeaponModel& model = _parts->Weapons;
    if (model.HasJobs() && !model.Enhance && enhance.Enabled()) {
        model.Enhance = &enhance;
        _parts->WeaponPage.OfferEnhance();
    }
}

// Every frame

void PanelLoadoutTabs::Tick() {
    if (_parts->Frame.IsOpen()) {
        _parts->WeaponPage.Follow();
        _parts->UpgradePage.Follow();
        _parts->PetPage.Follow();
    }
}

void PanelLoadoutTabs::RefreshDrop(int level) {
    _parts->SetLevel(_parts->Upgrades.Progress.DropLevel, level, L::Key("드롭 강화 Lv."));
}

void PanelLoadoutTabs::RefreshShop(int attackLevel, int moveLevel, int boxes, int critLevel) {
    UpgradeProgress& progress = _parts->Upgrades.Progress;
    _parts->SetLevel(progress.AttackLevel, attackLevel, L::Key("공격력 훈련 Lv."));
    _parts->SetLevel(progress.CritLevel, critLevel, L::Key("치명타 강화 Lv."));
    _parts->SetLevel(progress.MoveLevel, moveLevel, L::Key("이동 강화 Lv."));
    progress.Boxes = boxes;
}

void PanelLoadoutTabs::Refresh(const Core::WeaponInfo& current, int idleLevel, std::int64_t stacks, int petIndex,
                               int battlePetIndex, int battlePetVersion, int petTickets) {
    Parts& parts = *_parts;
    parts.SetBattlePet(battlePetIndex, battlePetVersion);
    parts.SetWeapon(current);
    parts.SetLevel(parts.Upgrades.Progress.IdleLevel, idleLevel, L::Key("Noruk 강화 Lv."));
    parts.SetCompanion(petIndex);
    parts.Upgrades.Progress.Gold = stacks;
    parts.Pets.Gold = stacks;
    parts.Pets.Tickets = petTickets;
}

void PanelLoadoutTabs::RefreshMastery(int levels, std::int64_t equippedExp) {
    _parts->Weapons.MasteryLevels = levels;
    _parts->Weapons.EquippedExp = equippedExp;
}

// Results

void PanelLoadoutTabs::ShowFusionResult(const Core::FusionResult& result) {
    _parts->WeaponPage.ShowFusionResult(result);
}

void PanelLoadoutTabs::ShowEnhanceResult(const Core::EnhanceResult& result) {
    _parts->WeaponPage.ShowEnhanceResult(result);
}

} // namespace Noruk::Game
