#pragma once

#include "engine/Application.h"
#include "engine/Failure.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/canvas/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace Noruk::Engine {

/// What stays the same for a whole run.
struct HostInfo {
    std::vector<std::string> Arguments; ///< without the program's name
    std::string Version;
    std::string SystemLanguage; ///< a lower-case code such as "ko", or empty
    Os::Path DataFolder;
    bool IsPhone = false;
};

/// Runs an `Application` frame by frame and lends it what it needs of the machine. Only the application's root should
/// know the host: everything else takes just the parts that it uses. They all live as long as the host, which must
/// outlive the application. `SdlHost` is the real one and `HeadlessHost` the one in memory.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    [[nodiscard]] virtual const HostInfo& Info() const = 0;
    [[nodiscard]] virtual std::optional<std::string> EnvironmentVariable(std::string_view name) const = 0;

    [[nodiscard]] const Clock& GetClock() { return GetScheduler().GetClock(); }
    [[nodiscard]] virtual Scheduler& GetScheduler() = 0;
    [[nodiscard]] virtual Canvas& GetCanvas() = 0;
    [[nodiscard]] virtual Input& GetInput() = 0;
    [[nodiscard]] virtual Http& GetHttp() = 0;
    [[nodiscard]] virtual Preferences& GetPreferences() = 0;
    [[nodiscard]] virtual const Resources& GetResources() = 0;

    /// The window starts hidden; this shows it as an ordinary one. The canvas has its size at once.
    virtual void ShowWindow(int pixelWidth, int pixelHeight) = 0;
    /// Holds a phone's screen in portrait. A desktop has nothing to turn.
    virtual void TurnUpright() {}
    /// The part of the window that no notch or system bar covers, in pixels.
    [[nodiscard]] virtual Rect SafeArea();

    [[nodiscard]] int FrameRate() const { return _frameRate; }
    /// Frames a second; it already decides the sleep after this frame.
    void SetFrameRate(int framesPerSecond);

    /// Asks to quit after this frame, as closing the window does. The application may refuse.
    void Quit(int exitCode = 0);
    [[nodiscard]] bool IsQuitRequested() const { return _quitRequested; }
    [[nodiscard]] bool IsRunning() const { return _application != nullptr; }
    [[nodiscard]] int ExitCode() const { return _exitCode; }

protected:
    void StartApplication(Application& application);
    /// Resumes tasks, runs the application's frame, presents it and settles a request to quit.
    void RunFrame();
    void SetPaused(bool paused);
    /// Ends the run without asking.
    void Stop();

private:
    virtual void Present() = 0;

    void SettleQuitRequest();
    /// Runs a step of the application; false when it threw, which is logged.
    template <class Step>
    bool Guarded(std::string_view place, const Step& step);

    RepeatedFaultLog _faults;
    Application* _application = nullptr;
    int _frameRate = 30;
    int _exitCode = 0;
    bool _quitRequested = false;
};

} // namespace Noruk::Engine
