#pragma once

#include "engine/Host.h"
#include "engine/http/CurlHttp.h"
#include "engine/sdl/CanvasWindow.h"
#include "engine/sdl/SdlInput.h"

#include <chrono>

namespace Noruk::Engine {

/// The real host: one window, the system's clocks and the network. Between frames it sleeps. Closing the window,
/// SIGTERM, SIGINT and logging off Windows are requests to quit.
///
/// A modal dialog simply runs its own loop inside a frame or a task: no other frame or task runs meanwhile. If that
/// loop polls SDL's events it may drop those that are not its own; it calls `Window().Present()` to keep the game
/// drawn, and closes when `IsQuitRequested()`.
class SdlHost final : public Host {
public:
    struct Options {
        std::string Title;
        std::string Icon; ///< a picture among the resources, or none
        Os::Path ResourceFolder;
        HostInfo Info; ///< an empty `SystemLanguage` is asked of the system
    };

    /// Throws when there is no display or no font.
    explicit SdlHost(Options options);
    ~SdlHost() override;

    /// Runs until the application has quit, and returns the exit code.
    [[nodiscard]] int Run(Application& application);

    /// Hidden until `ShowWindow`, or until somebody shows it through SDL or its handle.
    [[nodiscard]] CanvasWindow& Window() { return _window; }

    [[nodiscard]] const HostInfo& Info() const override { return _info; }
    [[nodiscard]] std::optional<std::string> EnvironmentVariable(std::string_view name) const override;
    [[nodiscard]] Scheduler& GetScheduler() override { return _scheduler; }
    [[nodiscard]] Canvas& GetCanvas() override { return _window.GetCanvas(); }
    [[nodiscard]] Input& GetInput() override { return _input; }
    [[nodiscard]] Http& GetHttp() override { return _http; }
    [[nodiscard]] Preferences& GetPreferences() override { return _preferences; }
    [[nodiscard]] const Resources& GetResources() override { return _resources; }
    void ShowWindow(int pixelWidth, int pixelHeight) override;

private:
    /// SDL's video, running for as long as this lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    class SystemClock final : public Clock {
    public:
        void BeginFrame();
        [[nodiscard]] double Now() const override { return _now; }
        [[nodiscard]] double Delta() const override { return _delta; }
        [[nodiscard]] double RealTime() const override;
        [[nodiscard]] double UnixSeconds() const override;

    private:
        std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
        double _now = 0;
        double _delta = 0;
    };

    static int Watch(void* self, SDL_Event* event);

    void Present() override { _window.Present(); }
    void PollEvents();
    void Step();
    void SleepUntilNextFrame();
    void EndSession();

    Video _video;
    HostInfo _info;
    SystemClock _clock;
    Scheduler _scheduler{_clock};
    CurlHttp _http{_scheduler};
    Preferences _preferences;
    ResourceFolder _resources;
    Font _font;
    CanvasWindow _window;
    SdlInput _input{_window};
    double _frameDue = 0;
    bool _inFrame = false;
};

} // namespace Noruk::Engine
