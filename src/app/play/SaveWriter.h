#pragma once

#include "app/Interval.h"
#include "app/play/AwayTime.h"
#include "engine/Failure.h"
#include "session/SaveService.h"

namespace Noruk::Game {

/// The one way in which a running game reaches the disk.
class SaveWriter {
public:
    static constexpr double AutosaveSeconds = 30;
    /// While saving keeps failing, the player is told again after this long.
    static constexpr double RetellSeconds = 5 * 60;

    /// While `mayWrite` says no, nothing is written or passed on. `window` may be null.
    SaveWriter(GameSession& session, SaveService& file, const AwayTime& time, Presenter& presenter,
               const Platform::DesktopWidgetWindow* window, std::function<bool()> mayWrite, double now);

    /// The record's text, its time and the calls that it has credited, for the cloud; also when the disk refused it.
    Base::Event<const std::string&, std::int64_t, const std::vector<std::string>&> Captured;

    /// After a failed write the session stays dirty, so the autosave tries again. The player is told of the first
    /// failure, and again every `RetellSeconds` while writes go on failing; the log has them as repeated faults.
    /// Answers whether the save was written.
    bool Persist();
    void Autosave(double now);

    /// For a request to quit, which always ends the run soon.
    void QuitRequested();
    /// The run's last write. None when the game has been written since the quit was requested and has not changed
    /// since, so that the backup stays the save that the run replaced.
    void PersistLast();

    [[nodiscard]] bool LastWriteFailed() const { return _lastWriteFailed; }

private:
    /// Logs the failure, and tells the player when it is news.
    void ReportFailure(const std::exception_ptr& failure);

    GameSession& _session;
    SaveService& _file;
    const AwayTime& _time;
    Presenter& _presenter;
    const Platform::DesktopWidgetWindow* _window;
    std::function<bool()> _mayWrite;
    Interval _autosave;
    Engine::RepeatedFaultLog _faults;
    bool _lastWriteFailed = false;
    double _toldAt = 0;
    bool _quitRequested = false;
    bool _writtenSinceQuitRequest = false;
};

} // namespace Noruk::Game
