#include "engine/TaskScope.h"
#include "engine/headless/HeadlessHost.h"

#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Noruk::Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// An application that notes each call and then does what the test has set for it.
class HostTest : public testing::Test, public Application {
protected:
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnQuit() override { Note("quit"); }
    bool MayQuit() override {
        Note("ask");
        return _mayQuit;
    }

    void Note(const std::string& call) {
        _calls.push_back(call);
        if (const auto action = _actions.find(call); action != _actions.end()) {
            action->second();
        }
    }

    Task<> FlushThenQuit() {
        co_await _host.GetScheduler().Delay(1.5);
        _mayQuit = true;
        _host.Quit();
    }

    static void Throw() { throw std::runtime_error("it broke"); }

    Testing::LogCapture _log;
    Testing::TempFolder _data;
    HeadlessHost _host{{.ResourceFolder = Testing::ResourceFolder(), .Info = {.DataFolder = _data.Path()}}};
    std::map<std::string, std::function<void()>> _actions;
    std::vector<std::string> _calls;
    bool _mayQuit = true;
    TaskScope _tasks{_host.GetScheduler()};
};

TEST_F(HostTest, QuitsAfterTheFrameThatAskedAndKeepsThePreferences) {
    _actions["frame"] = [&] {
        _host.Quit();
        _calls.emplace_back("rest of frame");
    };
    _actions["quit"] = [&] { _host.GetPreferences().SetString("last", "1"); };
    _host.Start(*this);
    _host.Step();
    _host.Step();
    EXPECT_THAT(_calls, ElementsAre("start", "frame", "rest of frame", "ask", "quit"));
    EXPECT_EQ(_host.ExitCode(), 0);
    EXPECT_TRUE(Preferences(_data / Preferences::FileName).Has("last"));
}

TEST_F(HostTest, GoesOnAfterARefusedQuitUntilItIsAskedAgain) {
    _mayQuit = false;
    _host.SetFrameRate(1);
    _host.Start(*this);
    _tasks.Run(FlushThenQuit());
    _host.Quit();
    _host.RunFor(10);
    EXPECT_THAT(_calls, ElementsAre("start", "ask", "frame", "frame", "ask", "quit"));
}

TEST_F(HostTest, LogsExceptionsAndStillRunsAndQuits) {
    _actions = {{"frame", Throw}, {"ask", Throw}, {"quit", Throw}};
    _host.Start(*this);
    _host.Step();
    _host.Step();
    _host.Quit();
    _host.Step();
    EXPECT_THAT(_calls, ElementsAre("start", "frame", "frame", "ask", "quit"));
    EXPECT_EQ(_log.Count("it broke"), 3) << "the second frame's is only counted";
    EXPECT_EQ(_host.ExitCode(), 0);
}

TEST_F(HostTest, LogsAFaultThatComesEveryFrameOnceAMinuteWithItsCount) {
    _actions["frame"] = Throw;
    _host.SetFrameRate(1);
    _host.Start(*this);
    _host.RunFor(150);
    _actions["frame"] = [] { throw std::runtime_error("it broke again"); };
    _host.Step();
    EXPECT_THAT(_log.Lines(), ElementsAre(EndsWith("[Host] 프레임 중 예외: it broke"), EndsWith("it broke (59번 더)"),
                                          EndsWith("it broke (59번 더)"), EndsWith("프레임 중 예외: it broke again")));
}

TEST_F(HostTest, EndsAFailedStartWithExitCodeOne) {
    _actions["start"] = Throw;
    _mayQuit = false;
    _host.Start(*this);
    _host.Step();
    EXPECT_THAT(_calls, ElementsAre("start", "quit"));
    EXPECT_EQ(_host.ExitCode(), 1);
}

TEST_F(HostTest, PresentsOnlyFramesThatDiffer) {
    Image& image = _host.GetCanvas().Root().Add<Image>("Ground", Color::Hex(0x102030));
    _host.Start(*this);
    _host.RunFor(1);
    image.SetColor(Color::Hex(0x405060));
    _host.RunFor(1);
    EXPECT_EQ(_host.PresentCount(), 2);
    EXPECT_EQ(_host.Screen().RgbAt(0, 0), 0x405060U);
}

} // namespace
} // namespace Noruk::Engine
