#include "engine/Host.h"

#include <algorithm>

namespace Noruk::Engine {

template <class Step>
bool Host::Guarded(std::string_view place, const Step& step) {
    try {
        step();
        return true;
    } catch (...) {
        _faults.LogCurrentException(place, GetClock().Now());
        return false;
    }
}

Rect Host::SafeArea() {
    const Canvas& canvas = GetCanvas();
    return {0, 0, static_cast<float>(canvas.PixelWidth()), static_cast<float>(canvas.PixelHeight())};
}

void Host::SetFrameRate(int framesPerSecond) {
    _frameRate = std::max(1, framesPerSecond);
}

void Host::Quit(int exitCode) {
    _quitRequested = true;
    _exitCode = std::max(_exitCode, exitCode);
}

void Host::StartApplication(Application& application) {
    _application = &application;
    if (Guarded("시작", [&] { application.OnStart(); })) {
        SettleQuitRequest();
    } else {
        _exitCode = 1;
        Stop();
    }
}

void Host::RunFrame() {
    SettleQuitRequest();
    if (IsRunning()) {
        Guarded("비동기 작업", [this] { GetScheduler().Pump(); });
    }
    // The system can end the session while a task or the frame has a dialog open.
    if (IsRunning()) {
        Guarded("프레임", [this] { _application->OnFrame(); });
        Guarded("그리기", [this] { Present(); });
    }
    SettleQuitRequest();
}

void Host::SetPaused(bool paused) {
    if (IsRunning()) {
        Guarded("일시 정지", [&] { _application->OnPause(paused); });
    }
}

void Host::Stop() {
    if (Application* application = std::exchange(_application, nullptr)) {
        Guarded("종료", [&] { application->OnQuit(); });
        GetPreferences().Save();
    }
}

void Host::SettleQuitRequest() {
    if (!IsRunning() || !std::exchange(_quitRequested, false)) {
        return;
    }
    bool allowed = true;
    Guarded("종료 요청", [&] { allowed = _application->MayQuit(); });
    if (allowed) {
        Stop();
    }
}

} // namespace Noruk::Engine
