#pragma once

#include "app/Interval.h"
#include "app/play/AwayTime.h"
#include "session/SaveService.h"

namespace Noruk::Game {

/// The one way in which a running game reaches the disk.
class SaveWriter {
public:
    static constexpr double AutosaveSeconds = 30;

    /// While `mayWrite` says no, nothing is written or passed on. `window` may be null.
    SaveWriter(GameSession& session, SaveService& file, const AwayTime& time, Presenter& presenter,
               const Platform::DesktopWidgetWindow* window, std::function<bool()> mayWrite, double now);

    /// The record's text and its time, for the cloud; also when the disk refused it.
    Base::Event<const std::string&, std::int64_t> Captured;

    /// After a failed write the session stays dirty, so the autosave tries again. The player is told of the first
    /// failure, and of the next only after a write has succeeded in between. Answers whether the save was written.
    bool Persist();
    void Autosave(double now);

    [[nodiscard]] bool LastWriteFailed() const { return _lastWriteFailed; }

private:
    GameSession& _session;
    SaveService& _file;
    const AwayTime& _time;
    Presenter& _presenter;
    const Platform::DesktopWidgetWindow* _window;
    std::function<bool()> _mayWrite;
    Interval _autosave;
    bool _lastWriteFailed = false;
};

} // namespace Noruk::Game
