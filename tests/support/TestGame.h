#pragma once

#include "app/RunningGame.h"
#include "app/WidgetBootstrap.h"
#include "engine/headless/HeadlessHost.h"
#include "support/FakeDesktop.h"
#include "support/FaultyFiles.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"

#include <map>

namespace Noruk::Testing {

/// A back end that several `TestGame`s share. Its clock is that of the machine that ran the latest frame.
struct TestServer {
    static constexpr std::string_view Address = "https://noruk.test";

    double UnixSeconds = Engine::ManualClock::DefaultUnixSeconds;
    Backend::Service Service{TestBackendOptions([this] { return static_cast<std::int64_t>(UnixSeconds); })};
};

/// One player's machine, on which the real driver runs headless, with the shipped resources. The data folder and the
/// clocks outlast a run; everything else is made anew by each `Launch`.
class TestGame {
public:
    /// Without a server the game runs its own back end, as it does when no address is set.
    explicit TestGame(TestServer* server = nullptr, std::string name = "desk");
    ~TestGame();

    // The machine; set these before a launch.

    TempFolder Data;
    FaultyFiles Files;
    /// Texts in place of the shipped ones, by table name; none takes a table away.
    std::map<std::string, std::optional<std::string>> Tables;
    Engine::HeadlessHost::Options HostOptions;
    double TrueUnixSeconds = Engine::ManualClock::DefaultUnixSeconds;
    double PcClockAhead = 0;
    std::uint64_t Seed = 1;
    /// Called for each run just before it starts.
    std::function<void()> BeforeStart;
    /// What the game has asked the system to start.
    std::vector<Os::Launch> Launches;

    /// Gives the game the fixture's round numbers, with these changes, so that tuning the game breaks no test.
    void UseRoundBalance(const std::map<std::string, std::string>& changes = {});
    void PutSave(const Game::WidgetSaveData& save) const;
    /// Throws when there is none.
    [[nodiscard]] Game::WidgetSaveData SaveOnDisk() const;

    // A run

    /// Ends any earlier run as a crash would. Returns after the first frame, or when the start has given up.
    void Launch(std::vector<std::string> arguments = {});
    void Step(double seconds);
    void Step() { Step(1.0 / Host().FrameRate()); }
    void RunFor(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 120);
    /// Asks to quit, and runs until the game has.
    void Quit();
    void Crash() { _run.reset(); }

    // The player

    /// Presses keys in another window, and runs a frame.
    void Type(int presses);
    /// Clicks the middle of a visible node, named as for `Node::Find`; throws when there is none.
    void Click(std::string_view path, Platform::MouseButton button = Platform::MouseButton::Left);
    void ClickAt(Engine::Vec2 screen, Platform::MouseButton button = Platform::MouseButton::Left);
    /// As if a button of the panel had raised it; then runs a frame.
    void Command(int id);
    /// Whether a visible label contains the text.
    [[nodiscard]] bool Shows(std::string_view text);

    [[nodiscard]] bool IsRunning() const { return _run && _run->Host.IsRunning(); }
    [[nodiscard]] Engine::HeadlessHost& Host() { return _run->Host; }
    [[nodiscard]] FakeDesktop& Desktop() { return _run->Desktop; }
    /// Only with a server.
    [[nodiscard]] TestNetwork& Network() { return _run->Network.value(); }
    [[nodiscard]] Engine::Node& Root() { return Host().GetCanvas().Root(); }
    [[nodiscard]] const Game::GameSession& Session() { return Running().Session(); }
    [[nodiscard]] const Core::AdventureState& State() { return Session().Adventure().State(); }
    [[nodiscard]] Game::WidgetPanel& Panel() { return Running().GetPresenter().Panel; }
    [[nodiscard]] Game::AdventureView& Stage() { return Running().GetPresenter().Stage; }

private:
    struct Run {
        explicit Run(Engine::HeadlessHost::Options options) : Host(std::move(options)) {}

        Engine::HeadlessHost Host;
        FakeDesktop Desktop;
        std::optional<TestNetwork> Network;
        std::optional<Game::WidgetBootstrap> Driver;
    };

    [[nodiscard]] Game::RunningGame& Running();
    void SetClocks(double afterSeconds);

    TestServer* _server;
    std::string _name;
    std::unique_ptr<Run> _run;
};

} // namespace Noruk::Testing
