#pragma once

#include "app/play/Purchases.h"
#include "app/play/RaidDirector.h"
#include "app/play/Rewards.h"

namespace Noruk::Game {

/// Carries out what the player asks for through the panel.
class Commands {
public:
    Commands(GameSession& session, Presenter& presenter, Rewards& rewards, RaidDirector& raid, SaveWriter& saves);

    /// `WidgetMenu::RenamePlayer`, `SignUp` or `SignIn`. Raised in the middle of a click, where no dialog may open.
    Base::Event<int> PromptRequested;

    /// An id of `WidgetMenu`; the game is saved afterwards, whatever came of it.
    void ExecuteCommand(int selected);
    void SelectStage(int stage);

private:
    void Dispatch(int selected);
    void DispatchIndexed(int selected);

    void ToggleAutoBoss();
    void Equip(const Core::WeaponInfo& weapon);
    void SwitchJob(const Core::JobInfo& job);
    void ChangePet(int index);
    void DeployBattlePet(int index);

    GameSession& _session;
    Presenter& _presenter;
    Rewards& _rewards;
    RaidDirector& _raid;
    SaveWriter& _saves;
    Purchases _purchases;
};

} // namespace Noruk::Game
