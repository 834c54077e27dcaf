#include "app/play/Commands.h"

#include "app/DriverLog.h"
#include "base/Math.h"
#include "core/L.h"
#include "panel/PanelLoadoutTabs.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

namespace {

constexpr std::string_view NoJobChangeInRaid = L::Key("레이드 중에는 직업을 바꿀 수 없습니다");

/// The entry that an id stands for in a range of ids that begins at `base`; null outside the range.
template <class Entry>
const Entry* EntryOf(int id, int base, const std::vector<Entry>& list, int idsPerEntry = 1) {
    const auto index = id >= base ? static_cast<std::size_t>((id - base) / idsPerEntry) : list.size();
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

Commands::Commands(GameSession& session, Presenter& presenter, Rewards& rewards, RaidDirector& raid, SaveWriter& saves)
    : _session(session),
      _presenter(presenter),
      _rewards(rewards),
      _raid(raid),
      _saves(saves),
      _purchases(session, presenter) {}

void Commands::ExecuteCommand(int selected) {
    Dispatch(selected);
    _saves.Persist();
}

void Commands::Dispatch(int selected) {
    const Core::Adventure& adventure = _session.Adventure();
    const auto stageBy = [&](int change) { return Base::SaturatingAdd(adventure.State().Stage, change); };
    switch (selected) {
    case WidgetMenu::OpenBox: return _rewards.OpenBoxes(1);
    case WidgetMenu::OpenAllBoxes: return _rewards.OpenBoxes(_session.Save().weaponBoxes);
    case WidgetMenu::RollPet: return _rewards.RollPet();
    case WidgetMenu::RollPetTicket: return _rewards.RollPetTicket();
    case WidgetMenu::UpgradeIdle: return _purchases.UpgradeIdle();
    case WidgetMenu::UpgradeDrop: return _purchases.UpgradeDrop();
    case WidgetMenu::UpgradeAttack: return _purchases.UpgradeAttack();
    case WidgetMenu::UpgradeMove: return _purchases.UpgradeMove();
    case WidgetMenu::UpgradeCrit: return _purchases.UpgradeCrit();
    case WidgetMenu::BuyWeaponBox: return _purchases.BuyWeaponBox();
    case WidgetMenu::ToggleAutoBoss: return ToggleAutoBoss();
    case WidgetMenu::StageDown10: return SelectStage(stageBy(-10));
    case WidgetMenu::StageDown: return SelectStage(stageBy(-1));
    case WidgetMenu::StageUp: return SelectStage(stageBy(1));
    case WidgetMenu::StageUp10: return SelectStage(stageBy(10));
    case WidgetMenu::StageTop: return SelectStage(adventure.MaxSelectableStage());
    case WidgetMenu::StageRecommended: return SelectStage(adventure.RecommendedStage());
    case WidgetMenu::StartRaid: return _raid.StartRaid();
    case WidgetMenu::RenamePlayer:
    case WidgetMenu::SignUp:
    case WidgetMenu::SignIn: return PromptRequested.Raise(selected);
    default: return DispatchIndexed(selected);
    }
}

void Commands::DispatchIndexed(int selected) {
    using namespace WidgetMenu;
    const auto& weapons = _session.Weapons().All();
    if (EntryOf(selected, BattlePetBase, _session.BattlePets().All())) {
        DeployBattlePet(selected - BattlePetBase);
    } else if (EntryOf(selected, PetBase, _session.Pets())) {
        ChangePet(selected - PetBase);
    } else if (const auto* enhanced = EntryOf(selected, EnhanceBase, weapons)) {
        _rewards.EnhanceWeapon(*enhanced);
    } else if (const auto* fusing = EntryOf(selected, FuseBase, _session.Jobs(), FuseIdsPerJob)) {
        _rewards.Fuse(*fusing, static_cast<Core::WeaponGrade>((selected - FuseBase) % FuseIdsPerJob));
    } else if (const auto* job = EntryOf(selected, JobBase, _session.Jobs())) {
        SwitchJob(*job);
    } else if (const auto* weapon = EntryOf(selected, WeaponBase, weapons)) {
        Equip(*weapon);
    }
}

void Commands::SelectStage(int stage) {
    if (_session.Raid().Active()) {
        _presenter.Tell(L::T("레이드 중에는 스테이지를 옮길 수 없습니다"));
    } else if (_session.SelectStage(stage)) {
        const Core::AdventureState& state = _session.Adventure().State();
        _presenter.Stage.Reset(_session.Adventure());
        DriverLog.Info("스테이지 {0} 고름(최고 {1})", state.Stage, state.BestStage);
        _presenter.Notice(L::T("스테이지 ") + std::to_string(state.Stage));
    }
}

void Commands::ToggleAutoBoss() {
    const bool on = !_session.Adventure().AutoBoss();
    _session.SetAutoBoss(on);
    _presenter.Notice(on ? L::T("보스 자동 도전 켬") : L::T("보스 자동 도전 끔"));
}

void Commands::Equip(const Core::WeaponInfo& weapon) {
    if (_session.Raid().Active() && weapon.HeroId != _session.Adventure().State().Job()) {
        _presenter.Tell(L::T(NoJobChangeInRaid));
    } else if (_session.Weapons().Owns(weapon)) {
        _session.EquipWeapon(weapon);
        _presenter.ShowWeapon();
    }
}

void Commands::SwitchJob(const Core::JobInfo& job) {
    if (_session.Raid().Active()) {
        _presenter.Tell(L::T(NoJobChangeInRaid));
    } else if (_session.SwitchJob(job)) {
        const int level = _session.Adventure().State().Level();
        _presenter.ShowWeapon();
        DriverLog.Info("직업 {0} · Lv {1} · 플레이어 Lv {2}", job.Id, level, _session.Adventure().PlayerLevel());
        _presenter.Notice(job.Name + " Lv " + std::to_string(level));
    }
}

void Commands::ChangePet(int index) {
    if (!_session.ChangePet(index)) {
        return;
    }
    _presenter.ShowPet();
    const Core::PetInfo* pet = _session.PetBook().Find(_session.Pet().Id);
    if (pet && pet->Effect != Core::PetEffect::None) {
        _presenter.Notice(L::T("동행 효과  ") +
                          WidgetMenu::PetEffectText(pet->Effect, _session.PetBook().EffectOf(pet->Id)));
    }
}

void Commands::DeployBattlePet(int index) {
    if (!_session.DeployBattlePet(index)) {
        return;
    }
    const Core::BattlePetInfo& pet = *_session.BattlePet();
    const double power = _session.BattlePets().PowerOf(pet.Id);
    _presenter.ShowBattlePet();
    DriverLog.Info("전투펫 {0} Lv {1} · 공격 +{2}", pet.Id, _session.BattlePets().LevelOf(pet.Id),
                   WidgetMenu::Percent(power));
    _presenter.Notice(pet.Name + L::T(" 출전  공격 +") + PanelLoadoutTabs::PowerText(power));
}

} // namespace Noruk::Game
