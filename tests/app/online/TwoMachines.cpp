#include "app/online/TwoMachines.h"

#include "session/SaveJson.h"
#include "session/WidgetMenu.h"

#include <algorithm>
#include <ostream>

namespace Noruk::Testing {

namespace {

Progress ProgressIn(std::string_view json) {
    return Progress::Of(Game::SaveJson::Read(json).value());
}

} // namespace

// The game carries the muted list along unchanged, so that can hold the owner's name.
Progress Progress::Of(const Game::WidgetSaveData& save) {
    return {save.chatMuted.empty() ? "" : save.chatMuted[0], save.totalStacks};
}

std::ostream& operator<<(std::ostream& out, const Progress& progress) {
    return out << "'" << progress.Owner << "' at " << progress.Stacks;
}

Machine::Machine(TestServer& server) : TestGame(&server, HostName) {
    UseRoundBalance({{"idleSecondsPerStack", "0"}});
    Tables["Strings"] = std::nullopt; // Korean needs none, and reading them is much of a start.
}

void Machine::Earn(int stacks) {
    constexpr int CommandThatOnlySaves = 0;
    Type(stacks);
    if (IsPlaying()) {
        Command(CommandThatOnlySaves);
    }
}

void Machine::Answer(int command, std::deque<std::optional<std::string>> answers) {
    Desktop().Window.Answers = std::move(answers);
    Command(command);
}

void Machine::SignUp(const std::string& username) {
    Answer(Game::WidgetMenu::SignUp, {username, Password, Password});
}

void Machine::SignIn(const std::string& username, const std::string& password) {
    Answer(Game::WidgetMenu::SignIn, {username, password});
}

bool Machine::HasSetAside(const Progress& progress) const {
    return std::ranges::any_of(Files.Contents, [&](const auto& file) {
        return Os::ToText(file.first.filename()).starts_with("save.local-") && file.first.extension() == ".json" &&
               ProgressIn(file.second) == progress;
    });
}

TwoMachines::TwoMachines() {
    for (const auto& [machine, player] : {std::pair(&Desk, "alice"), std::pair(&Laptop, "bob")}) {
        machine->PutSave({.totalStacks = 100, .chatMuted = {player}});
        machine->Launch();
        Play(1);
        machine->SignUp(player);
        Play(2);

        TestDevice& observer = _observers.try_emplace(player, Server).first->second;
        Server.Await(observer.Services().Initialize());
        Server.Await(observer.Services().Authentication().SignInWithUsernamePassword(player, Machine::Password));
    }
}

void TwoMachines::Play(double seconds) {
    // What the player has just done plays out in short frames; the long waits after that need none so short.
    constexpr double BusySeconds = 10;
    constexpr double Slack = 1e-6;
    for (double played = 0; played < seconds - Slack;) {
        const double frame = played < BusySeconds ? 0.1 : 0.5;
        Desk.Step(frame);
        played += frame;
        for (Machine* machine : {&Desk, &Laptop}) {
            if (!machine->IsRunning() && !std::exchange(machine->Launches, {}).empty()) {
                machine->BeginLaunch();
            }
        }
    }
}

std::optional<Progress> TwoMachines::InCloud(const std::string& username) {
    const auto item = Server.Await(_observers.at(username).Services().Cloud().Load("save"));
    if (!item) {
        return std::nullopt;
    }
    return ProgressIn(Game::CloudSaveEnvelope::Parse(item->Value).value().json);
}

void TwoMachines::AddEmptyAccount(const std::string& username) {
    TestDevice& observer = _observers.try_emplace(username, Server).first->second;
    observer.SignIn();
    Server.Await(observer.Services().Authentication().AddUsernamePassword(username, Machine::Password));
}

} // namespace Noruk::Testing
