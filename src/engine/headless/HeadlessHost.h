#pragma once

#include "engine/Host.h"
#include "engine/headless/MemoryResources.h"
#include "engine/headless/ScriptedHttp.h"
#include "engine/headless/ScriptedInput.h"

#include <map>

namespace Noruk::Engine {

/// A host without a window, a network or a real clock: it draws into memory, takes its input from a script and moves
/// only when it is stepped, so that a test plays a week in a second.
class HeadlessHost final : public Host {
public:
    struct Options {
        Os::Path ResourceFolder; ///< it must hold the font
        HostInfo Info;           ///< without a data folder, the preferences stay in memory
        std::map<std::string, std::string, std::less<>> Environment;
        Os::FileSystem* Files = &Os::Disk(); ///< where the preferences are kept
        int PixelWidth = 360;
        int PixelHeight = 136;
        std::optional<Rect> SafeArea;
        bool Draws = true; ///< off, long runs skip the drawing; `Canvas::Snapshot` still works
    };

    explicit HeadlessHost(Options options);

    void Start(Application& application) { StartApplication(application); }
    /// One frame, `seconds` after the last; nothing once the application has quit.
    void Step(double seconds);
    void Step() { Step(1.0 / FrameRate()); }
    /// Frames at the application's own rate.
    void RunFor(double seconds);
    using Host::SetPaused;

    /// What a window would show now.
    [[nodiscard]] const Picture& Screen() const { return _screen; }
    /// How many frames had anything to present.
    [[nodiscard]] int PresentCount() const { return _presentCount; }
    [[nodiscard]] bool IsUpright() const { return _upright; }
    [[nodiscard]] ManualClock& GetClock() { return _clock; }

    [[nodiscard]] const HostInfo& Info() const override { return _options.Info; }
    [[nodiscard]] std::optional<std::string> EnvironmentVariable(std::string_view name) const override;
    [[nodiscard]] Scheduler& GetScheduler() override { return _scheduler; }
    [[nodiscard]] Canvas& GetCanvas() override { return _canvas; }
    [[nodiscard]] ScriptedInput& GetInput() override { return _input; }
    [[nodiscard]] ScriptedHttp& GetHttp() override { return _http; }
    [[nodiscard]] Preferences& GetPreferences() override { return _preferences; }
    [[nodiscard]] MemoryResources& GetResources() override { return _resources; }
    void ShowWindow(int pixelWidth, int pixelHeight) override;
    void TurnUpright() override { _upright = true; }
    [[nodiscard]] Rect SafeArea() override { return _options.SafeArea.value_or(Host::SafeArea()); }

private:
    void Present() override;

    Options _options;
    ManualClock _clock;
    Scheduler _scheduler{_clock};
    ScriptedHttp _http{_scheduler};
    ScriptedInput _input;
    Preferences _preferences;
    MemoryResources _resources;
    Font _font;
    Canvas _canvas;
    Picture _screen;
    int _presentCount = 0;
    bool _upright = false;
};

} // namespace Noruk::Engine
