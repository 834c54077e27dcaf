#include "app/Restarts.h"

#include "app/DevArguments.h"
#include "app/DriverLog.h"
#include "core/L.h"
#include "ui/NoticeText.h"

namespace Noruk::Game {

Restarts::Restarts(const Surroundings& world, Presenter& presenter, bool updates)
    : _world(world), _presenter(presenter) {
    if (updates) {
        AttachUpdater();
    }
}

void Restarts::Relaunch() {
    Relaunch(DevArguments::ForNextRun(_world.Host.Info().Arguments));
}

void Restarts::Relaunch(const std::vector<std::string>& arguments) {
    // An update's script starts the new version itself.
    if (!ApplyUpdate()) {
        StartNextRun(arguments);
    }
    _world.Host.Quit();
}

void Restarts::OnQuit() {
    if (_updater && !_nextRunStarted) {
        _updater->ApplyOnQuit();
    }
}

void Restarts::AttachUpdater() {
    Engine::Host& host = _world.Host;
    _updater.emplace(host.GetScheduler(), host.GetHttp(),
                     UpdateService::Options{.ManifestUrl = _world.UpdateUrl(),
                                            .CurrentVersion = host.Info().Version,
                                            .DataFolder = host.Info().DataFolder,
                                            .Executable = _world.Executable,
                                            .StartProcess = _world.StartProcess});
    _listening += _updater->Notice.Subscribe([this](const std::string& text) { _presenter.Notice(text); });
    _listening += _updater->Staged.Subscribe([this](const std::string& version) {
        _presenter.Notice(NoticeText::UpdateStaged(version));
        _presenter.Panel.SetUpdate(version);
    });
}

void Restarts::ChangeLanguage(std::string_view language) {
    const auto code = L::Normalize(language);
    if (!code || *code == L::Language()) {
        return;
    }
    Engine::Preferences& preferences = _world.Host.GetPreferences();
    preferences.SetString(LanguagePref, *code);
    preferences.Save();
    DriverLog.Info("언어 {0} → {1} — 다시 띄운다", L::Language(), *code);
    // The next run reads the language that was just kept, and goes on where the player chose it.
    std::vector<std::string> arguments = DevArguments::ForNextRun(_world.Host.Info().Arguments);
    DevArguments::Drop(arguments, "-lang");
    DevArguments::Drop(arguments, "-panel");
    arguments.insert(arguments.end(), {"-panel", "settings"});
    Relaunch(arguments);
}

void Restarts::Apply(WindowSetting setting) {
    if (setting == WindowSetting::ApplyUpdate && !ApplyUpdate()) {
        _presenter.Notice(L::T("업데이트 적용 실패"));
    } else if (setting == WindowSetting::ApplyUpdate || setting == WindowSetting::Quit) {
        _world.Host.Quit();
    }
}

bool Restarts::ApplyUpdate() {
    _nextRunStarted = _nextRunStarted || (_updater && _updater->Apply(true));
    return _nextRunStarted;
}

void Restarts::StartNextRun(const std::vector<std::string>& arguments) {
    if (_world.Host.Info().IsPhone) {
        DriverLog.Info("휴대폰 — 끝낸다. 다시 켜면 전환한 계정의 세이브로 시작한다");
        return;
    }
    try {
        if (const Os::Path& program = _world.Executable; !program.empty()) {
            _world.StartProcess({.Program = program, .Arguments = arguments, .WorkingFolder = program.parent_path()});
            _nextRunStarted = true;
        }
    } catch (const std::exception& error) {
        DriverLog.Warning("다시 띄우지 못했다 — 직접 다시 켜야 한다: {0}", error.what());
    }
}

} // namespace Noruk::Game
