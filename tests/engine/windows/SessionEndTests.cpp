#include "engine/TaskScope.h"
#include "engine/sdl/SdlHost.h"

#include "support/Folders.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <windows.h>

namespace Noruk::Engine {
namespace {

/// Is told that the session ends, and refuses to quit until an upload that takes a moment is over.
class UploadingGame final : public Application {
public:
    explicit UploadingGame(SdlHost& host) : _host(host), _tasks(host.GetScheduler()) {}

    std::vector<std::string> Calls;

private:
    void OnStart() override {
        PostMessageW(reinterpret_cast<HWND>(_host.Window().NativeHandle()), WM_ENDSESSION, 1, 0);
    }

    void OnFrame() override {
        if (_host.GetClock().Now() > 30) {
            _host.Quit(1);
        }
    }

    bool MayQuit() override {
        Calls.emplace_back("ask");
        if (Calls.size() == 1) {
            _tasks.Run(Upload());
        }
        return Calls.size() > 1;
    }

    void OnQuit() override { Calls.emplace_back("quit"); }

    Task<> Upload() {
        co_await _host.GetScheduler().NextFrame();
        Calls.emplace_back("uploaded");
        _host.Quit();
    }

    SdlHost& _host;
    TaskScope _tasks;
};

TEST(SessionEnd, IsARequestToQuitThatLeavesTimeForALastUpload) {
    const Testing::TempFolder data;
    SdlHost host({.Title = "Test", .ResourceFolder = Testing::ResourceFolder(), .Info = {.DataFolder = data.Path()}});
    UploadingGame game(host);
    EXPECT_EQ(host.Run(game), 0);
    EXPECT_THAT(game.Calls, testing::ElementsAre("ask", "uploaded", "ask", "quit"));
}

} // namespace
} // namespace Noruk::Engine
