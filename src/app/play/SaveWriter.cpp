#include "app/play/SaveWriter.h"

#include "core/L.h"
#include "platform/DesktopWidgetWindow.h"

#include <utility>

namespace Noruk::Game {

SaveWriter::SaveWriter(GameSession& session, SaveService& file, const AwayTime& time, Presenter& presenter,
                       Engine::Preferences& preferences, const Platform::DesktopWidgetWindow* window,
                       std::function<bool()> mayWrite, double now)
    : _session(session),
      _file(file),
      _time(time),
      _presenter(presenter),
      _preferences(preferences),
      _window(window),
      _mayWrite(std::move(mayWrite)),
      _autosave(AutosaveSeconds, now) {
    if (_preferences.Has(UnsavedQuitPref)) {
        _presenter.Stand(L::T("지난번 종료 때 저장 실패"), FailureNoticeSeconds);
        _preferences.Remove(UnsavedQuitPref);
    }
}

bool SaveWriter::Persist() {
    if (!_mayWrite()) {
        return false;
    }
    _session.CaptureSave();
    WidgetSaveData& save = _session.Save();
    if (_window) {
        save.widgetScale = _window->Scale();
        save.widgetLength = _window->Length();
        save.widgetTransparency = _window->Transparency();
    }
    _time.Capture(save);

    const SaveService::Saved saved = _file.Save(save);
    _session.SetDirty(!saved.Written);
    if (saved.Failure) {
        ReportFailure(saved.Failure);
    }
    _lastWriteFailed = !saved.Written;
    _writtenSinceQuitRequest = _quitRequested && saved.Written;
    Captured.Raise(saved.Json, save.savedUnixSeconds, save.creditedCalls);
    return saved.Written;
}

void SaveWriter::QuitRequested() {
    if (!std::exchange(_quitRequested, true)) {
        _writtenSinceQuitRequest = false;
    }
}

bool SaveWriter::MayQuit(double now) {
    if (_quitAt) {
        return true;
    }
    PersistLast();
    if (!_lastWriteFailed) {
        return true;
    }
    _quitAt = now + FailureNoticeSeconds;
    _presenter.Stand(L::T("저장 실패  저장하지 못한 채 닫힘"), FailureNoticeSeconds);
    return false;
}

void SaveWriter::PersistLast() {
    if (!_writtenSinceQuitRequest || _session.Dirty()) {
        Persist();
    }
    const bool read = IsQuitDue(_presenter.Now());
    if (_lastWriteFailed && !read) {
        _preferences.SetString(UnsavedQuitPref, "1");
    } else {
        _preferences.Remove(UnsavedQuitPref);
    }
}

void SaveWriter::ReportFailure(const std::exception_ptr& failure) {
    const double now = _presenter.Now();
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        _faults.LogCurrentException("저장", now);
    }
    if (!_lastWriteFailed || now - _toldAt >= RetellSeconds) {
        _presenter.Stand(L::T("저장 실패  디스크를 확인하세요"), FailureNoticeSeconds);
        _toldAt = now;
    }
}

void SaveWriter::Autosave(double now) {
    if (_autosave.Take(now) && _session.Dirty()) {
        Persist();
    }
}

} // namespace Noruk::Game
