#pragma once

#include "app/Surroundings.h"
#include "app/play/Presenter.h"

namespace Noruk::Game {

/// The ways in which the player ends a run from the settings card: quitting, changing the language and applying an
/// update. It owns the self-updater, because a staged update changes how a run ends.
class Restarts {
public:
    static constexpr std::string_view LanguagePref = "Noruk.Language";

    Restarts(const Surroundings& world, Presenter& presenter, bool updates);

    /// Starts a new run with the options that the save does not keep, and asks this one to quit even when that failed.
    void Relaunch();
    /// A staged update is applied, without a restart.
    void OnQuit();

    /// Keeps the language for the next run and starts it on the settings card; nothing for an unknown code or the one
    /// in use.
    void ChangeLanguage(std::string_view language);
    /// Carries out the settings that end the run; the window's own are the shell's.
    void Apply(WindowSetting setting);

private:
    void AttachUpdater();
    /// True when a next run is on its way, by this call or an earlier one.
    [[nodiscard]] bool ApplyUpdate();
    void Relaunch(const std::vector<std::string>& arguments);
    void StartNextRun(const std::vector<std::string>& arguments);

    const Surroundings& _world;
    Presenter& _presenter;
    /// The panel still answers during the quit flush, and a second program would get in the first one's way.
    bool _nextRunStarted = false;
    std::optional<UpdateService> _updater;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
