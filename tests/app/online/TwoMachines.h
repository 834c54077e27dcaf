#pragma once

#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace Noruk::Testing {

/// What tells saves apart in these tests: whose game it is (nobody's, for a blank one), and how far it has come.
struct Progress {
    std::string Owner;
    std::int64_t Stacks = 0;

    [[nodiscard]] static Progress Of(const Game::WidgetSaveData& save);
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& progress);

/// A machine on which only presses earn stacks, so that they can be counted. Every machine has the same name, as
/// computers left at the system's default or cloned from one another do.
class Machine : public TestGame {
public:
    static constexpr const char* Password = "Secret-123";
    static constexpr const char* HostName = "debian";

    explicit Machine(TestServer& server);

    [[nodiscard]] Progress Playing() { return Progress::Of(Session().Save()); }
    /// Types that many keys, and has the game saved.
    void Earn(int stacks);
    /// Opens a command's dialog; when the answers run out, the player cancels.
    void Answer(int command, std::deque<std::optional<std::string>> answers);
    void SignUp(const std::string& username);
    void SignIn(const std::string& username, const std::string& password = Password);
    /// Whether a save with that progress lies aside under a stamped name.
    [[nodiscard]] bool HasSetAside(const Progress& progress) const;
};

/// Two machines on one back end. Alice plays on the desk and Bob on the laptop, each with 100 stacks in the cloud.
class TwoMachines {
public:
    TwoMachines();

    /// A game that has asked to be started again is started.
    void Play(double seconds);
    [[nodiscard]] std::optional<Progress> InCloud(const std::string& username);
    /// Makes an account that has nothing in the cloud.
    void AddEmptyAccount(const std::string& username);

    TestServer Server;
    Machine Desk{Server};
    Machine Laptop{Server};

private:
    std::map<std::string, TestDevice> _observers;
};

} // namespace Noruk::Testing
