#include "app/play/Automation.h"

#include "app/DriverLog.h"

#include <utility>

namespace Noruk::Game {

Automation::Automation(const DevArguments& dev, GameSession& session, Presenter& presenter, Rewards& rewards,
                       RaidDirector& raid)
    : _session(session),
      _presenter(presenter),
      _rewards(rewards),
      _raid(raid),
      _pressesPerSecond(dev.AutoPressPerSecond),
      _autoOpen(dev.AutoOpenSeconds, 0),
      _autoPetRoll(dev.AutoPetRollSeconds, 0),
      _raidPending(dev.StartRaid),
      _enhancePending(dev.StartEnhance) {
    GrantGifts(dev);
    if (dev.IsAutoPress()) {
        DriverLog.Info("자동 누름 초당 {0} — 세이브하지 않는다", dev.AutoPressPerSecond);
    }
}

void Automation::Draw(double now) {
    if (_autoOpen.Take(now)) {
        _rewards.OpenBoxes(1);
    }
    if (_autoPetRoll.Take(now)) {
        _rewards.RollPet();
    }
}

void Automation::StartRequests() {
    if (std::exchange(_raidPending, false)) {
        _raid.StartRaid();
    }
    const Core::WeaponInfo& weapon = _session.Weapon();
    if (std::exchange(_enhancePending, false) && Core::WeaponEnhance::IsEnhanceable(weapon)) {
        _session.GrantSpare(weapon);
        _presenter.Panel.Open(PanelTab::Weapon);
        _rewards.EnhanceWeapon(weapon);
    }
}

void Automation::GrantGifts(const DevArguments& dev) {
    Base::AddTo(_session.Save().weaponBoxes, dev.ExtraBoxes);
    Base::AddTo(_session.Save().totalStacks, dev.ExtraStacks);

    // The eggs are dealt round the species, one each in turn.
    const auto& species = _session.BattlePets().All();
    const int count = static_cast<int>(species.size());
    for (int i = 0; i < std::min(count, dev.ExtraEggs); ++i) {
        _session.GrantEgg(species[static_cast<std::size_t>(i)], (dev.ExtraEggs - 1 - i) / count + 1);
    }
    if (dev.BattlePetId && !_session.GrantBattlePet(*dev.BattlePetId)) {
        DriverLog.Warning("-battlepet: 표에 없는 종 {0}", *dev.BattlePetId);
    }
    _presenter.ShowBattlePet();
}

} // namespace Noruk::Game
