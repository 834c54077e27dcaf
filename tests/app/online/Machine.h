#pragma once

#include "app/online/AccountPrompts.h"
#include "app/online/CloudRestore.h"
#include "app/online/SaveGuard.h"
#include "services/AccountService.h"
#include "services/CloudSaveSync.h"
#include "services/RankingService.h"
#include "session/SaveService.h"
#include "support/TestBackend.h"

#include <deque>
#include <map>

namespace Noruk::Testing {

/// Files in memory, so that thousands of runs cost no disk, and a program can be killed between any two steps.
class MemoryFiles final : public Os::FileSystem {
public:
    std::map<Os::Path, std::string> Files;
    /// Writes to a file whose name begins like this fail.
    std::optional<std::string> Locked;
    /// After this many more changes the program counts as killed, and changes nothing further.
    std::optional<int> ChangesLeft;
    bool Killed = false;

    bool Exists(const Os::Path& file) override { return Files.contains(file); }
    std::string Read(const Os::Path& file) override;
    void Write(const Os::Path& file, std::string_view contents, Os::Access access) override;
    void Move(const Os::Path& from, const Os::Path& to) override;

private:
    void BeforeChanging(const Os::Path& file);
};

/// What tells saves apart in these tests: whose game it is (nobody's, for a blank one), and how far it has come.
struct Progress {
    std::string Owner;
    std::int64_t Stacks = 0;

    [[nodiscard]] static Progress Of(const Game::WidgetSaveData& save);
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& progress);

/// A player's computer. Its files, sign-in and network last; the game on it starts, plays, quits and crashes. The game
/// is the driver's online half, wired as the driver wires it, around a bare save record.
class Machine final : public Game::Prompter {
public:
    static constexpr const char* Password = "Secret-123";

    struct Run {
        explicit Run(Machine& machine);
        Engine::Task<> Start(Machine& machine);
        void Persist();

        const Engine::Clock& Clock;
        Engine::Preferences Preferences;
        Game::SaveService Saves;
        Game::AccountService Account;
        Game::CloudSaveSync Cloud;
        Game::RankingService Ranking;
        Game::DriverHooks Hooks;
        Game::CloudRestore Restore;
        Game::SaveGuard Guard;
        Game::AccountPrompts Prompts;
        std::optional<Game::WidgetSaveData> Save; ///< Loaded when the start is over.
        bool QuitAsked = false;
        bool RelaunchAsked = false;
        Engine::Task<> Starting;
    };

    Machine(TestBackend& server, std::string name) : Device(server), _server(server), _name(std::move(name)) {}

    void Launch();
    void Crash() { Game.reset(); }
    /// One frame of the game, if it runs.
    void Tick();

    [[nodiscard]] bool IsPlaying() const { return Game && Game->Save; }
    [[nodiscard]] Progress Playing() const { return Progress::Of(Game.value().Save.value()); }
    void Earn(std::int64_t stacks);
    void SignIn(const std::string& username, const std::string& password = Password);
    /// Whether a save with that progress lies aside under a stamped name.
    [[nodiscard]] bool HasSetAside(const Progress& progress) const;

    Engine::Task<std::optional<std::string>> Ask(Platform::TextQuestion question) override;

    TestDevice Device;
    TestNetwork& Network = Device.Network;
    MemoryFiles Disk;
    std::deque<std::string> Answers; ///< With none left, the player cancels.
    std::vector<Platform::TextQuestion> Questions;
    std::vector<std::string> Told;
    std::optional<Run> Game;

private:
    TestBackend& _server;
    std::string _name;
};

/// Two machines on one back end. Alice plays on the desk and Bob on the laptop, each with 100 stacks in the cloud.
class TwoMachines {
public:
    TwoMachines();

    void Play(double seconds, double frameSeconds = 0.1);
    /// Ends the game as a crash would, starts it, and waits until it plays.
    void Restart(Machine& machine);
    [[nodiscard]] std::optional<Progress> InCloud(const std::string& username);
    /// Makes an account that has nothing in the cloud.
    void AddEmptyAccount(const std::string& username);

    TestBackend Server;
    Machine Desk{Server, "desk"};
    Machine Laptop{Server, "laptop"};

private:
    void SignUp(Machine& machine, const std::string& username);

    std::map<std::string, TestDevice> _observers;
};

} // namespace Noruk::Testing
