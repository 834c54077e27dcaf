#pragma once

#include "app/ChatInput.h"
#include "app/Restarts.h"
#include "app/online/OnlinePages.h"
#include "app/play/Automation.h"
#include "app/play/Commands.h"
#include "app/play/Diagnostics.h"
#include "app/play/PanelFeed.h"
#include "app/play/PressPump.h"
#include "core/LotteryRules.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

struct CloudAccount;

/// The game from the moment that its save is read: it builds every piece, in the order of its members, and calls them
/// in order every frame. The pieces do the work. What it is given must outlive it.
///
/// A piece that listens to another's events keeps its subscriptions, which end when it goes; so the order of the
/// members matters only for what each constructor is handed. Who listens to what:
///
/// | Listener | Events |
/// |---|---|
/// | `_shell` | the window's resizes, settings and quit, or the phone's touches; the panel's opening and settings |
/// | `_restarts` | the panel's language and window settings; the updater's notices and staged versions |
/// | `_commands` | the panel's commands and chosen stage |
/// | `_online` | the saves that `_saves` captures; chat, news, first clears; the panel's mail, lottery and chat rows |
/// | `_chatInput` | the panel's chat focus and send |
/// | itself | the prompts that `_commands` asks for; the shell's settings and touches |
class RunningGame {
public:
    static constexpr int IdleFrameRate = 10;
    static constexpr int ActiveFrameRate = 30;
    /// While the player holds something, and while a reward or a boss's fate is revealed.
    static constexpr int SmoothFrameRate = 60;
    static constexpr double SheetSweepSeconds = 60;

    /// Throws for bad tables, before anything is written. Without an account, which is the test mode, nothing ever is.
    RunningGame(const Surroundings& world, const DevArguments& dev, SaveService& saveFile, CloudAccount* account);

    void Frame();
    void Pause();
    [[nodiscard]] bool MayQuit();
    void Quit();

    void Persist() { _saves.Persist(); }
    void Relaunch() { _restarts.Relaunch(); }

    [[nodiscard]] Presenter& GetPresenter() { return _presenter; }
    [[nodiscard]] const GameSession& Session() const { return _session; }

private:
    [[nodiscard]] std::unique_ptr<Shell> MakeShell(const DevArguments& dev);
    [[nodiscard]] std::unique_ptr<OnlinePages> MakeOnlinePages();
    [[nodiscard]] int FrameRate(double now) const;

    const Surroundings& _world;
    CloudAccount* _account;

    SheetLibrary _sheets;
    const StageDefinitions _definitions;
    GameSession _session;
    const Core::LotteryRules _lotteryRules;

    std::unique_ptr<Shell> _shell;
    Presenter _presenter;
    PanelFeed _feed;
    Restarts _restarts;

    AwayTime _time;
    SaveWriter _saves;
    RaidDirector _raid;
    Rewards _rewards;
    Commands _commands;
    PressPump _presses;
    Automation _automation;
    Diagnostics _diagnostics;

    std::unique_ptr<OnlinePages> _online;
    ChatInput _chatInput;
    bool _renameRequested = false;
    int _accountRequested = 0; ///< the sign-up or sign-in command asked for, or 0
    Interval _sheetSweep{SheetSweepSeconds, 0};
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
