#pragma once

#include "app/play/Presenter.h"

namespace Noruk::Game {

/// The upgrade page's commands. A purchase is logged and noticed; a refusal is silent.
class Purchases {
public:
    Purchases(GameSession& session, Presenter& presenter) : _session(session), _presenter(presenter) {}

    void UpgradeIdle();
    void UpgradeDrop();
    void UpgradeAttack();
    void UpgradeMove();
    void UpgradeCrit();
    void BuyWeaponBox();

private:
    GameSession& _session;
    Presenter& _presenter;
};

} // namespace Noruk::Game
