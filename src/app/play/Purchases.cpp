#include "app/play/Purchases.h"

#include "app/DriverLog.h"
#include "core/L.h"
#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

void Purchases::UpgradeIdle() {
    if (_session.UpgradeIdle()) {
        const int level = _session.Save().idleLevel;
        const std::string seconds = Base::FormatNumber(_session.Idle().SecondsPerStack(level), "0.00");
        DriverLog.Info("Noruk 강화 Lv {0} · {1}초마다 1골드", level, seconds);
        _presenter.Notice(L::F("Noruk 강화! {0}초", seconds));
    }
}

void Purchases::UpgradeDrop() {
    if (_session.UpgradeDrop()) {
        const int level = _session.Save().dropLevel;
        const std::string chance = WidgetMenu::Percent(_session.Drop().Chance(_session.BoxDropChance(), level));
        DriverLog.Info("드롭 강화 Lv {0} · 일반 {1}", level, chance);
        _presenter.Notice(L::T("드롭 강화! 일반 ") + chance);
    }
}

void Purchases::UpgradeAttack() {
    if (_session.UpgradeAttack()) {
        const int level = _session.Save().attackLevel;
        const std::string bonus = Base::FormatNumber((_session.Attack().Multiplier(level) - 1) * 100, "0") + "%";
        DriverLog.Info("공격력 훈련 Lv {0} · +{1}", level, bonus);
        _presenter.Notice(L::T("공격력 훈련! +") + bonus);
    }
}

void Purchases::UpgradeMove() {
    if (_session.UpgradeMove()) {
        const int level = _session.Save().moveLevel;
        const int steps = _session.Move().Steps(level);
        DriverLog.Info("이동 강화 Lv {0} · 몬스터 사이 {1}걸음", level, steps);
        _presenter.Notice(L::F("이동 강화! {0}걸음", steps));
    }
}

void Purchases::UpgradeCrit() {
    if (_session.UpgradeCrit()) {
        const std::string chance = ShortPercent(_session.Adventure().CritChance());
        DriverLog.Info("치명타 강화 Lv {0} · 치명타 {1}", _session.Save().critLevel, chance);
        _presenter.Notice(L::T("치명타 강화! ") + chance);
    }
}

void Purchases::BuyWeaponBox() {
    if (_session.BuyWeaponBox()) {
        DriverLog.Info("무기 상자 구매 · {0}골드 · 보유 {1}", _session.BoxShop().Cost(), _session.Save().weaponBoxes);
        _presenter.Notice(L::T("무기 상자 +1"));
    }
}

} // namespace Noruk::Game
