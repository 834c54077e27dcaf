#pragma once

#include "app/Interval.h"
#include "app/play/AwayTime.h"
#include "engine/Failure.h"
#include "engine/Preferences.h"

#include "session/SaveService.h"
#include <optional>

namespace Noruk::Game {

/// The one way in which a running game reaches the disk. It sees to it that the player learns of a run whose last save
/// failed: the window stays up while a notice says so, and a run that had to end at once leaves a mark in the
/// preferences for the next start to tell.
class SaveWriter {
public:
    static constexpr double AutosaveSeconds = 30;
    /// While saving keeps failing, the player is told again after this long.
    static constexpr double RetellSeconds = 5 * 60;
    /// How long the notice of a failed save stands, and the window with it at a quit.
    static constexpr double FailureNoticeSeconds = 5;
    /// The mark of a run that ended without its last save.
    static constexpr const char* UnsavedQuitPref = "unsavedQuit";

    /// While `mayWrite` says no, nothing is written or passed on. `window` may be null. Tells of the mark that the
    /// last run may have left.
    SaveWriter(GameSession& session, SaveService& file, const AwayTime& time, Presenter& presenter,
               Engine::Preferences& preferences, const Platform::DesktopWidgetWindow* window,
               std::function<bool()> mayWrite, double now);

    /// The record's text, its time and the calls that it has credited, for the cloud; also when the disk refused it.
    Base::Event<const std::string&, std::int64_t, const std::vector<std::string>&> Captured;

    /// After a failed write the session stays dirty, so the autosave tries again. The player is told of the first
    /// failure, and again every `RetellSeconds` while writes go on failing; the log has them as repeated faults.
    /// Answers whether the save was written.
    bool Persist();
    void Autosave(double now);

    /// For a request to quit, which always ends the run soon.
    void QuitRequested();
    /// For a request to quit, after `QuitRequested`: writes the run's last save. When that fails it refuses the first
    /// request, tells the player, and from `FailureNoticeSeconds` later `IsQuitDue`. A request after that is let
    /// through.
    [[nodiscard]] bool MayQuit(double now);
    [[nodiscard]] bool IsQuitDue(double now) const { return _quitAt && now >= *_quitAt; }
    /// The run's last write. None when the game has been written since the quit was requested and has not changed
    /// since, so that the backup stays the save that the run replaced. When it fails and the player has not read so
    /// while the window stayed up, the mark is left.
    void PersistLast();

    [[nodiscard]] bool LastWriteFailed() const { return _lastWriteFailed; }

private:
    /// Logs the failure, and tells the player when it is news.
    void ReportFailure(const std::exception_ptr& failure);

    GameSession& _session;
    SaveService& _file;
    const AwayTime& _time;
    Presenter& _presenter;
    Engine::Preferences& _preferences;
    const Platform::DesktopWidgetWindow* _window;
    std::function<bool()> _mayWrite;
    Interval _autosave;
    Engine::RepeatedFaultLog _faults;
    bool _lastWriteFailed = false;
    double _toldAt = 0;
    bool _quitRequested = false;
    bool _writtenSinceQuitRequest = false;
    std::optional<double> _quitAt; ///< Set once the player is told that the last save failed.
};

} // namespace Noruk::Game
