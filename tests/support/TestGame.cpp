#include "support/TestGame.h"

#include "base/Text.h"
#include "core/L.h"
#include "session/SaveJson.h"
#include "support/FixtureTables.h"
#include "support/Folders.h"
#include "support/Pictures.h"

#include <algorithm>

namespace Noruk::Testing {

TestServer::TestServer(const Os::Path& file)
    : TestBackend([&file](Backend::Options& options) {
          options.File = file;
          options.Balance = FixtureTables()("Balance");
      }) {}

TestGame::TestGame(TestServer* server, std::string name) : _server(server), _name(std::move(name)) {
    HostOptions.ResourceFolder = ResourceFolder();
    HostOptions.Info = {.Version = "1.0.0", .SystemLanguage = "ko", .DataFolder = Data.Path()};
    HostOptions.Files = &Files;
    HostOptions.Draws = false;
    if (server) {
        HostOptions.Environment["NORUK_SERVER_URL"] = TestServer::Address;
        _network.emplace(server->Scheduler, server->Service);
        server->Machines.push_back(this);
    }
}

TestGame::~TestGame() {
    _run.reset();
    if (_server) {
        std::erase(_server->Machines, this);
    }
    L::Reset();
}

void TestGame::UseRoundBalance(const std::map<std::string, std::string>& changes) {
    FixtureTables fixture;
    for (const auto& [key, value] : changes) {
        fixture.SetBalance(key, value);
    }
    Tables["Balance"] = fixture("Balance");
}

void TestGame::PutSave(const Game::WidgetSaveData& save) {
    Files.Contents[Data / "save.json"] = Game::SaveJson::Write(save);
}

Game::WidgetSaveData TestGame::SaveOnDisk() const {
    return Game::SaveJson::Read(Files.Contents.at(Data / "save.json")).value();
}

bool TestGame::HasWrittenFiles() const {
    return !Files.Contents.empty() || !std::filesystem::is_empty(Data.Path());
}

void TestGame::Launch(std::vector<std::string> arguments) {
    BeginLaunch(std::move(arguments));
    do {
        Step();
    } while (IsRunning() && !IsPlaying());
}

void TestGame::BeginLaunch(std::vector<std::string> arguments) {
    _run.reset();
    HostOptions.Info.Arguments = std::move(arguments);
    _run = std::make_unique<Run>(HostOptions);
    for (const auto& [name, text] : Tables) {
        Host().GetResources().SetText("Data/" + name, text);
    }
    Desktop().Window.OnPlaced = [this](Platform::ScreenRect rect) { Host().ShowWindow(rect.Width(), rect.Height()); };
    if (_network) {
        _network->MoveTo(Host().GetScheduler());
        _network->ServeAt(Host().GetHttp(), std::string(TestServer::Address));
    }
    Host().GetClock().SetUnixSeconds(TrueUnixSeconds() + PcClockAhead);
    if (BeforeStart) {
        BeforeStart();
    }

    Host().Start(_run->Driver.emplace(Game::Surroundings{.Host = Host(),
                                                         .Desktop = Desktop(),
                                                         .Files = Files,
                                                         .StartProcess = std::bind_front(&TestGame::StartProgram, this),
                                                         .Executable = Data / "game/Noruk.exe",
                                                         .MachineName = _name,
                                                         .UpdatesItself = true,
                                                         .RandomSeed = Seed}));
}

void TestGame::Step(double seconds) {
    if (!_server) {
        _clock.Advance(seconds);
        RunFrame(seconds);
        return;
    }
    _server->Step(seconds);
    for (TestGame* machine : _server->Machines) {
        machine->RunFrame(seconds);
    }
}

void TestGame::RunFor(double seconds) {
    (void)RunUntil([] { return false; }, seconds);
}

bool TestGame::RunUntil(const std::function<bool()>& condition, double seconds) {
    if (!_run) { // A start that gave up.
        return condition();
    }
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
    ClickAt(Node(path).ScreenBounds().Center(), button);
}

void TestGame::ClickThrough(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        Click(path);
    }
}

void TestGame::ClickAt(Engine::Vec2 screen, Platform::MouseButton button) {
    Desktop().Click(Desktop().FromEngine(screen), button);
    Step();
}

void TestGame::TypeText(std::string_view text) {
    Host().GetInput().SetFocus(Desktop().Window.InFront == FakeWindow::Own);
    Host().GetInput().Type(text);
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

testing::AssertionResult TestGame::SoonShows(std::string_view text, double seconds) {
    if (RunUntil([&] { return Shows(text); }, seconds)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it shows " << Base::Join(VisibleTexts(Root()), " | ");
}

bool TestGame::Has(std::string_view path) {
    return FindVisible(Root(), path) != nullptr;
}

Engine::Node& TestGame::Node(std::string_view path) {
    if (Engine::Node* node = FindVisible(Root(), path)) {
        return *node;
    }
    throw std::out_of_range("No " + std::string(path) + " among " + Base::Join(VisibleTexts(Root()), " | "));
}

Game::RunningGame& TestGame::Running() {
    if (!_run || !_run->Driver->Running()) {
        throw std::runtime_error("The game has not started");
    }
    return *_run->Driver->Running();
}

void TestGame::StartProgram(const Os::Launch& launch) {
    if (!CanStartPrograms) {
        throw std::runtime_error("Access is denied");
    }
    Launches.push_back(launch);
}

void TestGame::RunFrame(double seconds) {
    if (_run) {
        Host().GetClock().SetUnixSeconds(TrueUnixSeconds() - seconds + PcClockAhead);
        Desktop().Uptime += seconds;
        Host().Step(seconds);
    }
    if (std::exchange(Files.Killed, false)) {
        Files.ChangesLeft.reset();
        Launches.clear();
        Crash();
    }
}

} // namespace Noruk::Testing
