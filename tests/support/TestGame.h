#pragma once

#include "app/RunningGame.h"
#include "app/WidgetBootstrap.h"
#include "app/online/CloudAccount.h"
#include "engine/headless/HeadlessHost.h"
#include "support/FakeDesktop.h"
#include "support/MemoryFiles.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <map>

namespace Noruk::Testing {

class TestGame;

/// A back end, with the fixture's round numbers, for machines to share. They share its time too: a frame on one of them
/// is a frame on all.
struct TestServer : TestBackend {
    static constexpr std::string_view Address = "https://noruk.test";

    /// Without a file, the server keeps everything in memory.
    explicit TestServer(const Os::Path& file = {});

    std::vector<TestGame*> Machines;
};

/// One player's machine, on which the real driver runs headless, with the shipped resources. Its files, network and
/// clocks outlast a run; everything else is made anew by each `Launch`.
class TestGame {
public:
    /// Without a server the game runs its own back end, as it does when no address is set.
    explicit TestGame(TestServer* server = nullptr, std::string name = "desk");
    ~TestGame();

    /// The machine's name, which its cloud uploads carry.
    [[nodiscard]] const std::string& Name() const { return _name; }

    // The machine; set these before a launch.

    TempFolder Data;
    /// The save and the preferences. The rest of the data folder is on the disk.
    MemoryFiles Files;
    /// Texts in place of the shipped ones, by table name; none takes a table away.
    std::map<std::string, std::optional<std::string>> Tables;
    Engine::HeadlessHost::Options HostOptions;
    double PcClockAhead = 0;
    std::uint64_t Seed = 1;
    /// Called for each run just before it starts.
    std::function<void()> BeforeStart;
    /// What the game has asked the system to start.
    std::vector<Os::Launch> Launches;
    bool CanStartPrograms = true;

    /// Gives the game the fixture's round numbers, with these changes, so that tuning the game breaks no test.
    void UseRoundBalance(const std::map<std::string, std::string>& changes = {});
    void PutSave(const Game::WidgetSaveData& save);
    /// Throws when there is none.
    [[nodiscard]] Game::WidgetSaveData SaveOnDisk() const;
    [[nodiscard]] bool HasWrittenFiles() const;
    [[nodiscard]] double TrueUnixSeconds() const {
        return _server ? _server->Clock.UnixSeconds() : _clock.UnixSeconds();
    }

    // A run

    /// Ends any earlier run as a crash would. Returns after the first frame, or when the start has given up.
    void Launch(std::vector<std::string> arguments = {});
    /// The same, without running a frame.
    void BeginLaunch(std::vector<std::string> arguments = {});
    /// Time passes whether or not the game runs.
    void Step(double seconds);
    void Step() { Step(1.0 / (_run ? Host().FrameRate() : Game::RunningGame::IdleFrameRate)); }
    void RunFor(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 120);
    /// Asks to quit, and runs until the game has.
    void Quit();
    void Crash() { _run.reset(); }

    // The player

    /// Presses keys in another window, and runs a frame.
    void Type(int presses);
    /// Clicks the middle of a visible node, named as for `FindVisible`; throws when there is none.
    void Click(std::string_view path, Platform::MouseButton button = Platform::MouseButton::Left);
    void ClickAt(Engine::Vec2 screen, Platform::MouseButton button = Platform::MouseButton::Left);
    /// Clicks one node after another.
    void ClickThrough(std::initializer_list<std::string_view> paths);
    /// Opens or closes the panel, by a right click on the stage.
    void RightClick() { ClickAt({20, 60}, Platform::MouseButton::Right); }
    /// Types into the game's own window, and runs a frame.
    void TypeText(std::string_view text);
    /// As if a button of the panel had raised it; then runs a frame.
    void Command(int id);
    /// Whether a visible label contains the text.
    [[nodiscard]] bool Shows(std::string_view text);
    /// Runs until it does; a failure lists what is shown instead.
    [[nodiscard]] testing::AssertionResult SoonShows(std::string_view text, double seconds = 5);
    /// Whether the player can see a node.
    [[nodiscard]] bool Has(std::string_view path);
    /// Throws when the player cannot see it.
    [[nodiscard]] Engine::Node& Node(std::string_view path);

    [[nodiscard]] bool IsRunning() const { return _run && _run->Host.IsRunning(); }
    /// It runs, and its start is over.
    [[nodiscard]] bool IsPlaying() const { return IsRunning() && _run->Driver->Running(); }
    [[nodiscard]] Engine::HeadlessHost& Host() { return _run->Host; }
    [[nodiscard]] FakeDesktop& Desktop() { return _run->Desktop; }
    /// Only with a server.
    [[nodiscard]] TestNetwork& Network() { return _network.value(); }
    [[nodiscard]] Game::CloudAccount& Online() { return *_run->Driver->Account(); }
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
        std::optional<Game::WidgetBootstrap> Driver;
    };

    [[nodiscard]] Game::RunningGame& Running();
    void StartProgram(const Os::Launch& launch);
    void RunFrame(double seconds);

    TestServer* _server;
    std::string _name;
    Engine::ManualClock _clock; ///< The true time, for a machine without a server.
    std::optional<TestNetwork> _network;
    std::unique_ptr<Run> _run;
};

} // namespace Noruk::Testing
