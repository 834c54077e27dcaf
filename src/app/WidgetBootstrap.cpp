#include "app/WidgetBootstrap.h"

#include "app/DriverLog.h"
#include "app/RunningGame.h"
#include "app/Tables.h"
#include "app/online/CloudAccount.h"
#include "app/shell/MobileShell.h"
#include "core/L.h"
#include "engine/canvas/Font.h"
#include "platform/SingleInstance.h"

namespace Noruk::Game {

namespace {

std::string_view SystemLanguageCode(const Engine::HostInfo& info) {
    return L::Normalize(info.SystemLanguage).value_or(L::English);
}

} // namespace

WidgetBootstrap::WidgetBootstrap(Surroundings world)
    : _world(std::move(world)),
      _dev(DevArguments::Parse(_world.Host.Info().Arguments, _world.Host.EnvironmentVariable("NORUK_MOBILE"))),
      _saveFile(
          _world.Host.Info().DataFolder,
          [&clock = _world.Host.GetClock()] { return Base::SaturatingCast<std::int64_t>(clock.UnixSeconds()); },
          _world.Files),
      _tasks(_world.Host.GetScheduler()) {}

WidgetBootstrap::~WidgetBootstrap() = default;

void WidgetBootstrap::OnStart() {
    Engine::Host& host = _world.Host;
    if (!host.Info().IsPhone && !Platform::SingleInstance::TryAcquire(_world.Desktop, SingleInstanceWaitMs)) {
        DriverLog.Info("위젯이 이미 떠 있다 — 이 실행은 끝낸다");
        host.Quit();
        return;
    }
    host.GetPreferences().Reload(); // The copy that was waited for may have changed them.
    host.SetFrameRate(RunningGame::IdleFrameRate);
    _tasks.Run(Start());
}

void WidgetBootstrap::OnFrame() {
    if (_game) {
        _game->Frame();
    }
}

void WidgetBootstrap::OnPause(bool paused) {
    if (_game && paused) {
        _game->Pause();
    }
}

bool WidgetBootstrap::MayQuit() {
    return !_game || _game->MayQuit();
}

void WidgetBootstrap::OnQuit() {
    if (_game) {
        _game->Quit();
    }
}

void WidgetBootstrap::LogFailedStart(const std::exception& error) {
    DriverLog.Error("시작하지 못했다 — 끝낸다: {0}", error.what());
}

Engine::Task<> WidgetBootstrap::Start() {
    Engine::Host& host = _world.Host;
    try {
        ApplyLanguage();
        if (_dev.Mobile && !host.Info().IsPhone) {
            // The window manager has the last word on the size, and the layout is made only once.
            host.ShowWindow(MobileShell::MobileSimWidth, MobileShell::MobileSimHeight);
            co_await host.GetScheduler().NextFrame();
            co_await host.GetScheduler().NextFrame();
        }

        std::optional<std::string> notice;
        if (!_dev.IsAutoPress()) {
            ConnectAccount();
            notice = co_await _account->Restore.AtStart();
        }
        _game = std::make_unique<RunningGame>(_world, _dev, _saveFile, _account.get());
        if (_account && _account->Restore.TakesOver()) {
            _game->Persist();
        }
        if (notice) {
            _game->GetPresenter().Notice(*notice);
        }
    } catch (const std::exception& error) {
        LogFailedStart(error);
        host.Quit(EXIT_FAILURE);
    }
}

void WidgetBootstrap::ApplyLanguage() {
    Engine::Host& host = _world.Host;
    if (!L::Use(_dev.Language) && !L::Use(host.GetPreferences().GetString(Restarts::LanguagePref))) {
        L::Use(SystemLanguageCode(host.Info()));
    }
    L::Load(LoadText(host.GetResources(), "Strings"));
    host.GetCanvas().GetFont().SetFace(L::Language() == L::Japanese ? Engine::FontFace::Japanese
                                                                    : Engine::FontFace::Korean);
}

// The hooks are called only from the running game's own frames and requests.
void WidgetBootstrap::ConnectAccount() {
    const DriverHooks hooks{
        .Persist = [this] { _game->Persist(); },
        .Notice = [this](const std::string& text) { _game->GetPresenter().Notice(text); },
        .Tell = [this](const std::string& text) { _game->GetPresenter().Tell(text); },
        .Stand = [this](const std::string& text, double seconds) { _game->GetPresenter().Stand(text, seconds); },
        .Quit = [this] { _world.Host.Quit(); },
        .Relaunch = [this] { _game->Relaunch(); },
    };
    _account = std::make_unique<CloudAccount>(_world, _saveFile, hooks);
}

} // namespace Noruk::Game
