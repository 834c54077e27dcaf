#include "engine/sdl/SdlHost.h"

#include "base/Math.h"
#include "base/Text.h"
#include "engine/sdl/SessionEnd.h"
#include "os/Process.h"

#include <SDL.h>

#include <stdexcept>

namespace Noruk::Engine {

namespace {

/// Until the application sizes it.
constexpr int FirstWidth = 360;
constexpr int FirstHeight = 136;

/// Windows waits five seconds for a program before it offers to end it.
constexpr double SessionEndSeconds = 4;

constexpr std::pair<const char*, const char*> Hints[] = {
    {SDL_HINT_VIDEODRIVER, "windows,x11"},              // never fall back to a window that nobody can see
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},           // a graphics driver would take ten times the game's memory
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},            // the game runs all day
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"}, // transparency needs it
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"}, // one close is one request
    {SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2"},
    {SDL_HINT_IME_SHOW_UI, "1"},
};

std::string AskSystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? Base::ToLower(locales->language) : "";
}

template <class Duration>
double Seconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

SdlHost::Video::Video() {
    for (const auto& [name, value] : Hints) {
        SDL_SetHint(name, value);
    }
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("화면을 열지 못했다: ") + SDL_GetError());
    }
}

SdlHost::Video::~Video() {
    SDL_Quit();
}

void SdlHost::SystemClock::BeginFrame() {
    const double now = RealTime();
    _delta = now - std::exchange(_now, now);
}

double SdlHost::SystemClock::RealTime() const {
    return Seconds(std::chrono::steady_clock::now() - _start);
}

double SdlHost::SystemClock::UnixSeconds() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch());
}

SdlHost::SdlHost(Options options)
    : _info(std::move(options.Info)),
      _preferences(_info.DataFolder / Preferences::FileName),
      _resources(std::move(options.ResourceFolder)),
      _font(_resources.FontFile(), _resources.FallbackFontFile()),
      _window(_font, options.Title, FirstWidth, FirstHeight) {
    if (_info.SystemLanguage.empty()) {
        _info.SystemLanguage = AskSystemLanguage();
    }
    if (const TexturePtr icon = _resources.LoadTexture(options.Icon)) {
        _window.SetIcon(*icon);
    }
    _input.SetTyping(false);
    ListenForSessionEnd();
    SDL_AddEventWatch(Watch, this);
}

SdlHost::~SdlHost() {
    SDL_DelEventWatch(Watch, this);
}

std::optional<std::string> SdlHost::EnvironmentVariable(std::string_view name) const {
    return Os::EnvironmentVariable(name);
}

void SdlHost::ShowWindow(int pixelWidth, int pixelHeight) {
    SDL_SetWindowSize(_window.Sdl(), pixelWidth, pixelHeight);
    SDL_SetWindowPosition(_window.Sdl(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(_window.Sdl());
}

int SdlHost::Run(Application& application) {
    _clock.BeginFrame();
    _inFrame = true;
    StartApplication(application);
    _inFrame = false;
    while (IsRunning()) {
        PollEvents();
        Step();
    }
    return ExitCode();
}

/// Sees each event as it arises, even one that a dialog's loop goes on to drop.
int SdlHost::Watch(void* self, SDL_Event* event) {
    auto& host = *static_cast<SdlHost*>(self);
    const bool closed = event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE &&
                        event->window.windowID == host._window.Id();
    if (closed || event->type == SDL_QUIT) {
        host.Quit();
    } else if (IsSessionEnd(*event)) {
        host.EndSession();
    }
    return 0;
}

void SdlHost::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        }
        _input.Handle(event);
    }
    // A dialog's loop may have taken the events that said so.
    _input.SetFocus(SDL_GetKeyboardFocus() == _window.Sdl());
}

void SdlHost::Step() {
    _clock.BeginFrame();
    _input.BeginFrame();
    _inFrame = true;
    RunFrame();
    _inFrame = false;
    if (IsRunning()) {
        SleepUntilNextFrame();
    }
}

void SdlHost::SleepUntilNextFrame() {
    // Counting from when the frame was due keeps the rate even; a late frame is not made up for.
    _frameDue = std::max(_frameDue + 1.0 / FrameRate(), _clock.RealTime());
    const auto left = [this] { return _frameDue - _clock.RealTime(); };
    do {
        _http.Wait(left());
    } while (_http.IsBusy() && left() > 0);
    if (const int milliseconds = Base::RoundUp<int>(left() * 1000); milliseconds > 0) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    }
}

/// The process may not live to see another event, so the whole quit happens here and now.
void SdlHost::EndSession() {
    Quit();
    const double deadline = _clock.RealTime() + SessionEndSeconds;
    while (IsRunning() && !_inFrame && _clock.RealTime() < deadline) {
        Step();
    }
    Stop();
}

} // namespace Noruk::Engine
