#include "base/Text.h"
#include "engine/sdl/SdlHost.h"
#include "platform/DisplayErrors.h"
#include "support/Folders.h"
#include "support/posix/NestedDesktop.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

// Last, because of Xlib's macros.
#include "platform/x11/X11Connection.h"

namespace Noruk::Engine {
namespace {

using namespace std::chrono_literals;

/// Adds events from another thread until it ends.
class EventSource {
public:
    EventSource() : _thread([this] { Run(); }) {}
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    ~EventSource() {
        _done = true;
        _thread.join();
    }

private:
    void Run() const {
        while (!_done) {
            SDL_Event event{.type = SDL_USEREVENT};
            SDL_PushEvent(&event);
            std::this_thread::sleep_for(1ms);
        }
    }

    std::atomic<bool> _done = false;
    std::thread _thread;
};

// While a dialog waits for events, SDL wakes it for an event added meanwhile with a message to the newest window, over
// a connection that it reads only now and then, and last as it closes its displays at the end of the run. When that
// window is gone before the server gets the message, as a dialog's may be, the refusal waits there until then.
TEST(Threads, AWakeUpForAWindowThatIsGoneDoesNotEndTheRunAsItQuits) {
    Testing::NestedDesktop nested;
    setenv("DISPLAY", std::string(Base::Trim(nested.RunTool({"printenv", "DISPLAY"}))).c_str(), 1);
    EXPECT_EXIT(
        {
            XSetErrorHandler(nullptr);       // As in a process of its own, where only the game sets one.
            Platform::IgnoreDisplayErrors(); // As the game does before it opens the host.
            {
                SdlHost host({.Title = "Noruk",
                              .ResourceFolder = Testing::ResourceFolder(),
                              .Info = {.DataFolder = nested.DataFolder()}});
                const Platform::X11Connection desktop; // As the game's own, which comes after the host.
                const CanvasWindow dialog(host.GetCanvas().GetFont(), "Dialog", 100, 50);
                // Any client may destroy any window, and SDL goes on taking this one for the newest.
                XDestroyWindow(desktop.Get(), dialog.NativeHandle());
                XSync(desktop.Get(), False);
                SDL_PumpEvents();

                // Held by this connection, the server answers the wake-ups only once SDL has stopped looking, as a busy
                // server may: the answers wait until SDL closes the display.
                XGrabServer(desktop.Get());
                XSync(desktop.Get(), False);
                {
                    const EventSource source;
                    // A wait that ends empty, while events come every millisecond, has sent its wake-up.
                    int empty = 0;
                    for (int wait = 0; wait < 1000 && empty < 3; ++wait) {
                        SDL_Event event;
                        empty += SDL_WaitEventTimeout(&event, 5) == 0 ? 1 : 0;
                    }
                }
                XUngrabServer(desktop.Get());
                XSync(desktop.Get(), False);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Noruk::Engine
