#include "app/play/SaveWriter.h"

#include "platform/DesktopWidgetWindow.h"

namespace Noruk::Game {

SaveWriter::SaveWriter(GameSession& session, SaveService& file, const AwayTime& time,
                       const Platform::DesktopWidgetWindow* window, std::function<bool()> mayWrite, double now)
    : _session(session),
      _file(file),
      _time(time),
      _window(window),
      _mayWrite(std::move(mayWrite)),
      _autosave(AutosaveSeconds, now) {}

void SaveWriter::Persist() {
    if (!_mayWrite()) {
        return;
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
    Captured.Raise(saved.Json, save.savedUnixSeconds);
}

void SaveWriter::Autosave(double now) {
    if (_autosave.Take(now) && _session.Dirty()) {
        Persist();
    }
}

} // namespace Noruk::Game
