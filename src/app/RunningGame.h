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

/// The game from the moment that its save is read: it builds every piece, in the order of its members, joins them in
/// `Wire`, and calls them in order every frame. The pieces do the work. What it is given must outlive it.
///
/// The pieces listen to one another only through `Wire`, whose subscriptions are its last member, so they end before
/// any piece goes; the order of the members matters only for what each constructor is handed. A piece still listens
/// by itself to what it owns: the shell to its window or the phone's touches, `_restarts` to its updater, `_online`
/// to its clients' chat, first clears, new mail and lottery draws. What the account, which outlives the game, asks of
/// `_online` and `_saves`, `_online` takes back as it goes.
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
    /// Joins the parts: every event that one of them raises for another is subscribed here, and nowhere else.
    void Wire();
    [[nodiscard]] std::unique_ptr<Shell> MakeShell(const DevArguments& dev);
    [[nodiscard]] std::unique_ptr<OnlinePages> MakeOnlinePages();
    [[nodiscard]] int FrameRate() const;
    /// Whether the panel, the online pages and a still stage follow the model in this frame; see `Frame`.
    [[nodiscard]] bool FollowsModel(bool news);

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
    std::uint64_t _tasksResumed = 0;
    int _framesUnfollowed = 0;
    bool _stageMoves = false; ///< at the end of the last frame
    double _stageSeconds = 0; ///< since the stage's last tick
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
