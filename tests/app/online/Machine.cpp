#include "app/online/Machine.h"

#include "session/SaveJson.h"

#include <algorithm>
#include <ostream>

namespace Noruk::Testing {

namespace {

const Os::Path DataFolder = "data";

Progress ProgressIn(std::string_view json) {
    return Progress::Of(Game::SaveJson::Read(json).value());
}

} // namespace

std::string MemoryFiles::Read(const Os::Path& file) {
    if (!Exists(file)) {
        throw Os::FileError("no such file");
    }
    return Files[file];
}

void MemoryFiles::Write(const Os::Path& file, std::string_view contents, Os::Access) {
    BeforeChanging(file);
    Files[file] = contents;
}

void MemoryFiles::Move(const Os::Path& from, const Os::Path& to) {
    BeforeChanging(to);
    Files[to] = Read(from);
    Files.erase(from);
}

void MemoryFiles::BeforeChanging(const Os::Path& file) {
    Killed = Killed || (ChangesLeft && (*ChangesLeft)-- == 0);
    if (Killed || (Locked && Os::ToText(file.filename()).starts_with(*Locked))) {
        throw Os::FileError("injected fault");
    }
}

// The muted list is a field that the record carries unread, so it can carry the owner's name.
Progress Progress::Of(const Game::WidgetSaveData& save) {
    return {save.chatMuted.empty() ? "" : save.chatMuted[0], save.totalStacks};
}

std::ostream& operator<<(std::ostream& out, const Progress& progress) {
    return out << "'" << progress.Owner << "' at " << progress.Stacks;
}

Machine::Run::Run(Machine& machine)
    : Clock(machine._server.Clock),
      Preferences(DataFolder / "preferences.json", machine.Disk),
      Saves(
          DataFolder, [this] { return static_cast<std::int64_t>(Clock.UnixSeconds()); }, machine.Disk),
      Account(machine.Device.Services(), machine._server.Scheduler, Preferences, [this] { return Clock.Now(); }),
      Cloud(machine.Device.Services(), Account, machine._server.Scheduler, Preferences, machine._name),
      Ranking(machine.Device.Services(), Account, {}),
      Hooks{.Persist = [this] { Persist(); },
            .Notice = [&machine](const std::string& text) { machine.Told.push_back(text); },
            .Tell = [&machine](const std::string& text) { machine.Told.push_back(text); },
            .Quit = [this] { QuitAsked = true; },
            .Relaunch = [this] { QuitAsked = RelaunchAsked = true; }},
      Restore(Account, Cloud, Saves),
      Guard(Account, Cloud, machine._server.Scheduler, Hooks),
      Prompts(Account, Ranking, Guard, Restore, &machine, Hooks),
      Starting(Start(machine)) {}

Engine::Task<> Machine::Run::Start(Machine& machine) {
    const std::optional<std::string> notice = co_await Restore.AtStart();
    if (notice) {
        machine.Told.push_back(*notice);
    }
    Save = Saves.Load().Data;
}

void Machine::Run::Persist() {
    if (Guard.MaySave()) {
        Save->savedUnixSeconds = static_cast<std::int64_t>(Clock.UnixSeconds());
        Cloud.Queue(Saves.Save(*Save).Json, Save->savedUnixSeconds);
    }
}

void Machine::Launch() {
    Game.reset();
    Told.clear();
    Device.Restart();
    Game.emplace(*this);
}

void Machine::Tick() {
    if (IsPlaying()) {
        const double now = _server.Clock.Now();
        Game->Account.Tick(now);
        Game->Cloud.Tick(now);
        Game->Guard.Tick(now);
        if (!Game->Guard.IsSwitching()) {
            Game->Ranking.Tick(0, now);
        }
    }
    const bool quits = IsPlaying() && std::exchange(Game->QuitAsked, false) && Game->Guard.MayQuit();
    if (Disk.Killed) {
        Crash();
        Disk.Killed = false;
        Disk.ChangesLeft.reset();
    } else if (quits && Game->RelaunchAsked) {
        Launch();
    } else if (quits) {
        Game.reset();
    }
}

void Machine::Earn(std::int64_t stacks) {
    Game.value().Save.value().totalStacks += stacks;
    Game->Persist();
}

void Machine::SignIn(const std::string& username, const std::string& password) {
    Answers = {username, password};
    Game.value().Prompts.PromptSignIn();
}

bool Machine::HasSetAside(const Progress& progress) const {
    return std::ranges::any_of(Disk.Files, [&](const auto& file) {
        return Os::ToText(file.first.filename()).starts_with("save.local-") && file.first.extension() == ".json" &&
               ProgressIn(file.second) == progress;
    });
}

Engine::Task<std::optional<std::string>> Machine::Ask(Platform::TextQuestion question) {
    Questions.push_back(std::move(question));
    std::optional<std::string> answer;
    if (!Answers.empty()) {
        answer = Answers.front();
        Answers.pop_front();
    }
    co_return answer;
}

TwoMachines::TwoMachines() {
    SignUp(Desk, "alice");
    SignUp(Laptop, "bob");
}

void TwoMachines::Play(double seconds, double frameSeconds) {
    for (const double end = Server.Clock.Now() + seconds; Server.Clock.Now() < end;) {
        Server.Step(frameSeconds);
        Desk.Tick();
        Laptop.Tick();
    }
}

void TwoMachines::Restart(Machine& machine) {
    machine.Launch();
    while (machine.Game && !machine.IsPlaying()) {
        Play(0.1);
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

void TwoMachines::SignUp(Machine& machine, const std::string& username) {
    Restart(machine);
    Play(1);
    machine.Game->Save->chatMuted = {username};
    machine.Earn(100);
    machine.Answers = {username, Machine::Password, Machine::Password};
    machine.Game->Prompts.PromptSignUp();
    Play(2);

    TestDevice& observer = _observers.try_emplace(username, Server).first->second;
    observer.Store.Secret = machine.Device.Store.Secret;
    observer.SignIn();
}

} // namespace Noruk::Testing
