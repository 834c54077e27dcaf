// What the real game costs the machine, beside an empty window: footprint_bench [seconds to measure]
//
// All scenes run at the same time, so a busy machine slows them alike. The default minute holds every periodic job of
// the game, such as the autosave. Fails when an aim is missed.

#include "footprint/Scene.h"
#include "support/LateGame.h"
#include "support/TempFolder.h"
#include "support/posix/ServerProcess.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

namespace Noruk::Footprint {

namespace {

using namespace std::chrono_literals;

constexpr double RestAim = 2;       // times the empty window's CPU
constexpr double FightAim = 10;     // times the empty window's CPU
constexpr double PanelAim = 3;      // times the same game's CPU at rest
constexpr double FirstFrameAim = 3; // times as long as the empty window's
constexpr double MegabytesAim = 40;
/// The game's RunningGame::ActiveFrameRate, while anything on the stage moves or the panel is open.
constexpr int BusyFrameRate = 30;

/// Long enough for signing in and the first fetches.
constexpr auto WarmUp = 10s;
constexpr int Starts = 9;

class Report {
public:
    static void Heading(std::string_view title, std::string_view against) {
        fmt::print("\n{:<44}{:>9}{:>9}{:>8}   aim\n", title, "game", against, "times");
    }

    void Ratio(std::string_view name, double figure, double against, std::optional<double> aim) {
        fmt::print("  {:<42}{:>9.3f}{:>9.3f}{:>8.2f}   {}\n", name, figure, against, figure / against,
                   aim ? Judge(figure / against, *aim) : "for comparison");
    }

    void Memory(std::string_view name, const Scene& scene) {
        const Scene::Cost& game = scene.GameCost();
        fmt::print("  {:<42}{:>9.1f}{:>9.1f}{:>8.1f}   {}\n", name, game.PeakMegabytes, scene.EmptyCost().PeakMegabytes,
                   game.OwnMegabytes, Judge(game.PeakMegabytes, MegabytesAim));
    }

    [[nodiscard]] bool AllMet() const { return _allMet; }

private:
    std::string Judge(double figure, double aim) {
        const bool met = figure <= aim;
        _allMet = _allMet && met;
        return fmt::format("at most {}{}", aim, met ? "" : "   MISSED");
    }

    bool _allMet = true;
};

/// From asking the system for the program until its paper is on the screen.
double SecondsToFirstFrame(const Testing::NestedDesktop& desktop, std::string_view program) {
    const auto isDrawn = [&desktop] {
        constexpr std::uint32_t Paper = 0xF7F3EA;
        const Platform::ScreenRect screen = Testing::NestedDesktop::Screen;
        const auto column =
            desktop.Screenshot(Platform::ScreenRect::At(screen.Right - 100, screen.Bottom - 100, 1, 50));
        return std::ranges::any_of(column.Pixels, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == Paper; });
    };
    if (!Testing::Eventually([&] { return !isDrawn(); })) {
        throw std::runtime_error("the last window is still on the screen");
    }
    const auto asked = std::chrono::steady_clock::now();
    const auto process = desktop.Start(program, {}, {"NORUK_SERVER_URL="});
    while (!isDrawn()) {
        if (!process->IsRunning() || std::chrono::steady_clock::now() > asked + 60s) {
            throw std::runtime_error("no first frame:\n" + process->Output());
        }
        std::this_thread::sleep_for(2ms);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
}

void MeasureFirstFrame(Report& report) {
    const Testing::NestedDesktop desktop;
    std::vector<double> game;
    std::vector<double> empty;
    for (int start = 0; start < Starts; ++start) {
        empty.push_back(SecondsToFirstFrame(desktop, Scene::EmptyProgram));
        game.push_back(SecondsToFirstFrame(desktop, Scene::GameProgram));
    }
    std::ranges::sort(game);
    std::ranges::sort(empty);
    Report::Heading("First frame, seconds", "empty");
    report.Ratio(fmt::format("median of {} starts", Starts), game[Starts / 2], empty[Starts / 2], FirstFrameAim);
}

struct Row {
    Row(std::string name, Scene::Options options, std::optional<double> aim, const Row* atRest = nullptr)
        : Name(std::move(name)), Played(std::move(options)), Aim(aim), AtRest(atRest) {}

    std::string Name;
    Scene Played;
    std::optional<double> Aim; ///< none for a row that only shows what the others are up against
    const Row* AtRest;         ///< what the aim is a multiple of; otherwise that is the empty window
};

void Print(Report& report, const std::deque<Row>& rows) {
    Report::Heading("CPU, % of a core", "against");
    for (const Row& row : rows) {
        const Scene::Cost& against = row.AtRest ? row.AtRest->Played.GameCost() : row.Played.EmptyCost();
        report.Ratio(row.Name + (row.AtRest ? " : at rest" : " : empty"), row.Played.GameCost().CpuPercent,
                     against.CpuPercent, row.Aim);
    }
    fmt::print("\n{:<44}{:>9}{:>9}{:>8}   aim\n", "Peak resident memory, MB", "game", "empty", "own");
    for (const Row& row : rows) {
        if (row.Aim) {
            report.Memory(row.Name, row.Played);
        }
    }
    fmt::print("\n{:<44}{:>9}{:>9}\n", "Wake-ups a second", "game", "empty");
    for (const Row& row : rows) {
        fmt::print("  {:<42}{:>9.1f}{:>9.1f}\n", row.Name, row.Played.GameCost().WakeUpsPerSecond,
                   row.Played.EmptyCost().WakeUpsPerSecond);
    }
}

void MeasureScenes(Report& report, std::chrono::seconds duration) {
    const Testing::TempFolder serverData;
    const Testing::ServerProcess server(serverData.Path());

    // An idle press raises the frame rate for a moment: every 6 seconds in a new game, and every 2 in the late one.
    // Only a game that owes idle time makes none, and stays at the empty window's rate. While the stage moves, the
    // game runs at its busy rate, and the first row shows what even an empty window costs at that rate.
    std::deque<Row> rows;
    rows.emplace_back("empty window at the busy rate", Scene::Options{.EmptyFramesPerSecond = BusyFrameRate},
                      std::nullopt);
    const Game::WidgetSaveData owingIdleTime{.idleDebtSeconds = 3600};
    rows.emplace_back("no idle presses", Scene::Options{.Save = owingIdleTime}, RestAim);
    rows.emplace_back("no idle presses, with a server",
                      Scene::Options{.Save = owingIdleTime, .ServerAddress = server.Address()}, RestAim);
    for (const auto& [age, save] :
         {std::pair<std::string, Game::WidgetSaveData>{"new game", {}}, {"late game", Testing::LateGame()}}) {
        const Row& rest = rows.emplace_back(age + ", at rest", Scene::Options{.Save = save}, RestAim);
        rows.emplace_back(age + ", at rest, with a server",
                          Scene::Options{.Save = save, .ServerAddress = server.Address()}, RestAim);
        rows.emplace_back(age + ", fighting", Scene::Options{.Save = save, .Fights = true}, FightAim);
        rows.emplace_back(age + ", panel open", Scene::Options{.Save = save, .Arguments = {"-panel", "weapon"}},
                          PanelAim, &rest);
    }
    const auto forAll = [&rows](void (Scene::*step)()) {
        for (Row& row : rows) {
            (row.Played.*step)();
        }
    };
    std::this_thread::sleep_for(WarmUp);
    forAll(&Scene::BeginMeasuring);
    std::this_thread::sleep_for(duration);
    forAll(&Scene::EndMeasuring);
    forAll(&Scene::Quit);

    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} seconds; the machine's load was {:.1f} on {} cores\n", duration.count(), load,
               std::thread::hardware_concurrency());
    Print(report, rows);
}

} // namespace

} // namespace Noruk::Footprint

int main(int argc, char** argv) {
    using namespace Noruk::Footprint;
    try {
        Report report;
        MeasureScenes(report, argc > 1 ? std::chrono::seconds(std::stoi(argv[1])) : 60s);
        MeasureFirstFrame(report);
        return report.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
