#include "footprint/Scene.h"

#include "session/SaveService.h"

#include <csignal>
#include <random>

namespace Noruk::Footprint {

namespace {

using Clock = std::chrono::steady_clock;

Game::SaveService SaveFileOn(const Testing::NestedDesktop& desktop) {
    std::filesystem::create_directories(desktop.DataFolder());
    return {desktop.DataFolder(), [] { return 0; }};
}

} // namespace

Scene::Scene(Options options) : _options(std::move(options)) {
    SaveFileOn(_desktop).Save(_options.Save);
    _empty.Process = _desktop.Start(EmptyProgram);
    (void)_desktop.WaitForWindow("Empty");
    if (_options.EmptyFramesPerSecond > 0) {
        _game.Process = _desktop.Start(EmptyProgram, {std::to_string(_options.EmptyFramesPerSecond)});
        if (!Testing::Eventually([this] { return _desktop.Windows("Empty").size() == 2; })) {
            throw std::runtime_error("the second empty window did not show");
        }
        return;
    }
    _game.Process = _desktop.Start(GameProgram, _options.Arguments, {"NORUK_SERVER_URL=" + _options.ServerAddress});
    (void)_desktop.WaitForWindow("Noruk");
    if (_options.Fights) {
        _typist = std::jthread([this](const std::stop_token& stop) { Type(stop); });
    }
}

void Scene::BeginMeasuring() {
    _began = Clock::now();
    for (Program* program : {&_empty, &_game}) {
        program->Before = Usage::Of(program->Process->Id());
    }
}

void Scene::EndMeasuring() {
    const double seconds = std::chrono::duration<double>(Clock::now() - _began).count();
    for (Program* program : {&_empty, &_game}) {
        const Usage after = Usage::Of(program->Process->Id());
        program->Measured = {.CpuPercent = 100 * (after.CpuSeconds - program->Before.CpuSeconds) / seconds,
                             .WakeUpsPerSecond = (after.WakeUps - program->Before.WakeUps) / seconds,
                             .PeakMegabytes = after.PeakMegabytes,
                             .OwnMegabytes = after.OwnMegabytes};
    }
}

void Scene::Quit() {
    _typist = {};
    _game.Process->Signal(SIGTERM);
    const bool quit = _game.Process->WaitForExit() == 0;
    if (_options.EmptyFramesPerSecond > 0) {
        if (!quit) {
            throw std::runtime_error("the empty window did not quit well");
        }
        return;
    }
    const Game::WidgetSaveData save = SaveFileOn(_desktop).Load().Data;
    const bool wasOnline = save.lastSeenServerSeconds > 0;
    const bool counted = save.totalStacks - _options.Save.totalStacks >= _typed * 9 / 10;
    if (!quit || !wasOnline || !counted) {
        throw std::runtime_error("the game did not play its scene:\n" + _game.Process->Output());
    }
}

void Scene::Type(const std::stop_token& stop) {
    // Unevenly, or the game would take it for a macro and stay at rest.
    constexpr int Interval = 1000 / PressesPerSecond;
    std::minstd_rand random;
    std::uniform_int_distribution<int> lateness(0, Interval / 2);
    for (auto due = Clock::now(); !stop.stop_requested(); due += std::chrono::milliseconds(Interval)) {
        std::this_thread::sleep_until(due + std::chrono::milliseconds(lateness(random)));
        _desktop.PressKey(++_typed % 2 == 0 ? "a" : "b");
    }
}

} // namespace Noruk::Footprint
