#include "support/TestGame.h"

#include "base/Text.h"
#include "core/L.h"
#include "session/SaveJson.h"
#include "support/FixtureTables.h"
#include "support/Folders.h"
#include "support/Pictures.h"

#include <algorithm>

namespace Noruk::Testing {

TestGame::TestGame(TestServer* server, std::string name) : _server(server), _name(std::move(name)) {
    HostOptions.ResourceFolder = ResourceFolder();
    HostOptions.Info = {.Version = "1.0.0", .SystemLanguage = "ko", .DataFolder = Data.Path()};
    HostOptions.Draws = false;
    if (server) {
        HostOptions.Environment["NORUK_SERVER_URL"] = TestServer::Address;
    }
}

TestGame::~TestGame() {
    _run.reset();
    L::Reset();
}

void TestGame::UseRoundBalance(const std::map<std::string, std::string>& changes) {
    FixtureTables fixture;
    for (const auto& [key, value] : changes) {
        fixture.SetBalance(key, value);
    }
    Tables["Balance"] = fixture("Balance");
}

void TestGame::PutSave(const Game::WidgetSaveData& save) const {
    Os::Disk().Write(Data / "save.json", Game::SaveJson::Write(save));
}

Game::WidgetSaveData TestGame::SaveOnDisk() const {
    return Game::SaveJson::Read(Os::Disk().Read(Data / "save.json")).value();
}

void TestGame::Launch(std::vector<std::string> arguments) {
    _run.reset();
    HostOptions.Info.Arguments = std::move(arguments);
    _run = std::make_unique<Run>(HostOptions);
    for (const auto& [name, text] : Tables) {
        Host().GetResources().SetText("Data/" + name, text);
    }
    Desktop().Window.OnPlaced = [this](Platform::ScreenRect rect) { Host().ShowWindow(rect.Width(), rect.Height()); };
    if (_server) {
        _run->Network.emplace(Host().GetScheduler(), _server->Service)
            .ServeAt(Host().GetHttp(), std::string(TestServer::Address));
    }
    SetClocks(0);
    if (BeforeStart) {
        BeforeStart();
    }

    Host().Start(_run->Driver.emplace(
        Game::Surroundings{.Host = Host(),
                           .Desktop = Desktop(),
                           .Files = Files,
                           .StartProcess = [this](const Os::Launch& launch) { Launches.push_back(launch); },
                           .Executable = Data / "game/Noruk.exe",
                           .MachineName = _name,
                           .UpdatesItself = true,
                           .RandomSeed = Seed}));
    do {
        Step();
    } while (IsRunning() && !_run->Driver->Running());
}

void TestGame::Step(double seconds) {
    SetClocks(seconds);
    Desktop().Uptime += seconds;
    Host().Step(seconds);
}

void TestGame::RunFor(double seconds) {
    (void)RunUntil([] { return false; }, seconds);
}

bool TestGame::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Host().GetClock().Now() + seconds - 1e-6;
    while (!condition()) {
        if (!IsRunning() || Host().GetClock().Now() >= end) {
            return false;
        }
        Step();
    }
    return true;
}

void TestGame::Quit() {
    Host().Quit();
    if (!RunUntil([this] { return !IsRunning(); })) {
        throw std::runtime_error("The game does not quit");
    }
}

void TestGame::Type(int presses) {
    Desktop().TypeKeys(presses);
    Step();
}

void TestGame::Click(std::string_view path, Platform::MouseButton button) {
    const Engine::Node* node = Root().Find(path);
    if (!node || !node->IsVisible()) {
        throw std::runtime_error("Nothing to click at " + std::string(path));
    }
    ClickAt(node->ScreenBounds().Center(), button);
}

void TestGame::ClickAt(Engine::Vec2 screen, Platform::MouseButton button) {
    Desktop().Click(Desktop().FromEngine(screen), button);
    Step();
}

void TestGame::Command(int id) {
    Panel().CommandRequested.Raise(id);
    Step();
}

bool TestGame::Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(Root()),
                               [text](const std::string& shown) { return Base::Contains(shown, text); });
}

Game::RunningGame& TestGame::Running() {
    if (!_run || !_run->Driver->Running()) {
        throw std::runtime_error("The game has not started");
    }
    return *_run->Driver->Running();
}

void TestGame::SetClocks(double afterSeconds) {
    Host().GetClock().SetUnixSeconds(TrueUnixSeconds + PcClockAhead);
    TrueUnixSeconds += afterSeconds;
    if (_server) {
        _server->UnixSeconds = TrueUnixSeconds;
    }
}

} // namespace Noruk::Testing
