#include "app/RunningGame.h"

#include "app/Tables.h"
#include "app/online/LivePages.h"
#include "app/online/TestModePages.h"
#include "app/shell/DesktopShell.h"
#include "app/shell/MobileShell.h"
#include "platform/DesktopWidgetWindow.h"
#include "session/WidgetMenu.h"

#include <algorithm>
#include <utility>

namespace Noruk::Game {

namespace {

bool IsPortrait(const Surroundings& world, const DevArguments& dev) {
    return dev.Mobile || world.Host.Info().IsPhone;
}

} // namespace

RunningGame::RunningGame(const Surroundings& world, const DevArguments& dev, SaveService& saveFile,
                         CloudAccount* account)
    : _world(world),
      _account(account),
      _sheets(world.Host.GetResources()),
      _definitions(StageDefinitions::Load(TablesOf(world.Host.GetResources()), _sheets)),
      _session(saveFile.Load().Data, TablesOf(world.Host.GetResources()),
               PetDef::ParseAll(LoadTable(world.Host.GetResources(), "Pets")), dev.WeaponId,
               world.RandomSeed ? std::make_unique<Core::SeededRandom>(*world.RandomSeed) : nullptr),
      _lotteryRules(Core::LotteryRules::Parse(LoadText(world.Host.GetResources(), "Balance"))),
      _shell(MakeShell(dev)),
      _presenter(*_shell, _sheets, _definitions, _session, world.Host.GetClock()),
      _feed(_presenter.Panel, _session),
      _restarts(world, _presenter, world.UpdatesItself && account && !IsPortrait(world, dev)),
      _time(_session, _presenter, world.Host.GetClock(), world.Desktop, dev.IdleDebtSeconds),
      _saves(
          _session, saveFile, _time, _presenter, world.Host.GetPreferences(), _shell->Window(),
          [account] { return account && account->Guard.MaySave(); }, _presenter.Now()),
      _raid(_session, _presenter, _time, _saves),
      _rewards(_session, _presenter, _saves),
      _commands(_session, _presenter, _rewards, _raid, _saves),
      _presses(_session, _presenter, *_shell, _time, _raid),
      _automation(dev, _session, _presenter, _rewards, _raid),
      _diagnostics(world.Host, world.Desktop, _session, *_shell, _time),
      _online(MakeOnlinePages()),
      _chatInput(_online->Chat(), _shell->Window(), _presenter.Panel, world.Host.GetInput(), world.Host.GetClock()) {
    _presenter.Panel.BindLottery(_lotteryRules);
    Wire();
    _shell->Attach(_presenter.Stage, _presenter.Panel, dev.PanelTab);
}

void RunningGame::Wire() {
    WidgetPanel& panel = _presenter.Panel;
    // Each of the two carries out only the settings that the other leaves alone.
    _listening +=
        panel.LanguageRequested.Subscribe([this](std::string_view language) { _restarts.ChangeLanguage(language); });
    _listening += panel.WindowSettingRequested.Subscribe([this](WindowSetting setting) { _restarts.Apply(setting); });
    _listening += panel.WindowSettingRequested.Subscribe([this](WindowSetting setting) { _shell->Apply(setting); });
    _listening += panel.OpenChanged.Subscribe([this](bool open) { _shell->SetPanelOpen(open); });
    _listening += panel.TransparencyChanged.Subscribe([this](int percent) { _shell->SetTransparency(percent); });
    _listening += panel.TransparencyCommitted.Subscribe([this] { _shell->CommitTransparency(); });
    _listening += _shell->SettingsChanged.Subscribe([this] { Persist(); });
    if (Platform::DesktopWidgetWindow* window = _shell->Window()) {
        _listening += window->Resized.Subscribe([this] { _presenter.Stage.SetWidth(_shell->StageWidth()); });
        _listening += window->SettingsChanged.Subscribe(
            [this, window] { _presenter.Panel.SetTransparency(window->Transparency()); });
    }
    _listening += _shell->TouchBegan.Subscribe([this](Engine::Vec2 screen) {
        if (!_presenter.Panel.IsOnChatInput(screen)) {
            _chatInput.Dismiss();
        }
    });

    _listening += panel.CommandRequested.Subscribe([this](int selected) { _commands.ExecuteCommand(selected); });
    _listening += panel.StageSelected.Subscribe([this](int stage) { _commands.SelectStage(stage); });
    _listening += _commands.PromptRequested.Subscribe([this](int command) {
        if (command == WidgetMenu::RenamePlayer) {
            _renameRequested = true;
        } else {
            _accountRequested = command;
        }
    });

    _listening += _saves.Captured.Subscribe(
        [this](const std::string& json, std::int64_t savedAt, const std::vector<std::string>& credited) {
            _online->QueueCloudSave(json, savedAt, credited);
        });
    _listening += _presenter.Announced.Subscribe([this](const std::string& news) { _online->Announce(news); });
    _listening += panel.MailClaimRequested.Subscribe([this](const std::string& mailId) { _online->ClaimMail(mailId); });
    _listening += panel.LotteryBuyRequested.Subscribe([this](int number) { _online->BuyLottery(number); });
    _listening += panel.ChatMuteRequested.Subscribe([this](const ChatLine& line) { _online->MuteChat(line); });
    _listening += panel.ChatReportRequested.Subscribe([this](const ChatLine& line) { _online->ReportChat(line); });
    _listening += panel.ChatFocusRequested.Subscribe([this] { _chatInput.Begin(); });
    _listening += panel.ChatSendRequested.Subscribe([this] { _chatInput.Send(); });
}

void RunningGame::Frame() {
    const Engine::Clock& clock = _world.Host.GetClock();
    const double now = clock.Now();

    _shell->PumpInput();
    if (_time.AwaitsServerClock()) {
        _time.SettleOfflineTime(_online->GetServerClock());
    }
    const bool pressed = _presses.CollectPresses(_automation.Presses(clock.Delta()));
    _automation.Draw(now);
    const std::uint64_t resumed = _world.Host.GetScheduler().Resumed();
    const bool answered = std::exchange(_tasksResumed, resumed) != resumed;
    const bool input = _shell->TookInput() || _shell->IsHeld(); // a drag resizes the stage every frame
    const bool follows = FollowsModel(input || pressed || answered || _stageMoves);
    if (follows && _presenter.Panel.IsOpen()) {
        _feed.Refresh(_raid.RaidStatusNow());
    }
    _presenter.Panel.Tick(_session.Save().weaponBoxes, follows);

    if (std::exchange(_renameRequested, false)) {
        _online->OpenPrompt(WidgetMenu::RenamePlayer);
    }
    if (const int command = std::exchange(_accountRequested, 0); command != 0) {
        _online->OpenPrompt(command);
    }
    _automation.StartRequests();
    if (follows) {
        _online->Tick(now);
    }
    _chatInput.Tick(now);

    _shell->Refresh();
    // A still stage looks as it does with the panel closed, at the idle rate.
    _stageSeconds += clock.Delta();
    if (follows) {
        _presenter.TickStage(std::exchange(_stageSeconds, 0.0));
        _stageMoves = _presenter.Stage.IsBusy(now);
    }
    _world.Host.SetFrameRate(FrameRate());
    _saves.Autosave(now);
    if (_saves.IsQuitDue(now)) {
        _world.Host.Quit();
    }
    _diagnostics.LogDiagnostics(now);
    if (_sheetSweep.Take(now)) {
        _sheets.ReleaseUnused();
    }
}

/// What the panel, the online pages and a still stage show comes from the model and the services, which a still frame
/// leaves as they were. So they follow on a frame with news: input or a drag, a press, a task that ended its wait (such
/// as an answer from the server), or a stage that moves. Otherwise they follow as often as at the idle rate, for what
/// time alone changes, such as a countdown, a service's next call or a figure's idle loop.
bool RunningGame::FollowsModel(bool news) {
    const int framesPerFollow = std::max(1, _world.Host.FrameRate() / IdleFrameRate);
    if (news || ++_framesUnfollowed >= framesPerFollow) {
        _framesUnfollowed = 0;
        return true;
    }
    return false;
}

void RunningGame::Pause() {
    _shell->Pause();
    if (_account) {
        _account->Guard.OnPause();
    }
}

bool RunningGame::MayQuit() {
    _saves.QuitRequested();
    const bool guarded = _account && _shell->Window() && !_account->Guard.MayQuit();
    return !guarded && _saves.MayQuit(_presenter.Now());
}

void RunningGame::Quit() {
    _saves.PersistLast();
    _restarts.OnQuit();
    _shell->Stop();
}

std::unique_ptr<Shell> RunningGame::MakeShell(const DevArguments& dev) {
    if (IsPortrait(_world, dev)) {
        return std::make_unique<MobileShell>(_world.Host);
    }
    const WidgetSaveData& save = _session.Save();
    return std::make_unique<DesktopShell>(_world.Host, _world.Desktop, dev.Scale.value_or(save.widgetScale),
                                          dev.Length.value_or(save.widgetLength),
                                          dev.Transparency.value_or(save.widgetTransparency));
}

std::unique_ptr<OnlinePages> RunningGame::MakeOnlinePages() {
    if (!_account) {
        return std::make_unique<TestModePages>(_presenter);
    }
    return std::make_unique<LivePages>(_world, *_account, _lotteryRules, _session, _presenter, _saves,
                                       _shell->Window());
}

int RunningGame::FrameRate() const {
    if (_shell->IsHeld() || _presenter.IsRevealing() || _presenter.Panel.IsEnhancingWeapon() ||
        _presenter.Stage.IsResolvingBoss()) {
        return SmoothFrameRate;
    }
    return _stageMoves || _presenter.Panel.IsOpen() ? ActiveFrameRate : IdleFrameRate;
}

} // namespace Noruk::Game
