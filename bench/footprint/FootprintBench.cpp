// What the real game costs the machine, beside an empty window:
//   footprint_bench [seconds to measure] [groups to measure]
//
// The scenes that are compared with each other run at the same time, so a busy machine slows them alike; each group
// runs on its own, so that one group's desktops do not crowd another's out of the caches. The default minute holds
// every periodic job of the game, such as the autosave. Fails when an aim is missed.

#include "footprint/Scene.h"
#include "support/LateGame.h"
#include "support/TempFolder.h"
#include "support/posix/ServerProcess.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Noruk::Footprint {

namespace {

using namespace std::chrono_literals;

constexpr double RestAim = 2;         // times the empty window's CPU
constexpr double FightAim = 10;       // times the empty window's CPU
constexpr double PanelAim = 3;        // times the same game's CPU with its idle presses
constexpr double StillPanelAim = 1.3; // times the empty window's CPU at the busy rate
constexpr double FirstFrameAim = 3;   // times as long as the empty window's
constexpr double MegabytesAim = 40;
/// The game's RunningGame::ActiveFrameRate, while anything on the stage moves or the panel is open.
constexpr int BusyFrameRate = 30;

/// Long enough for signing in and the first fetches.
constexpr auto WarmUp = 10s;
constexpr int Starts = 9;

class Report {
public:
    static void Heading(std::string_view title, std::string_view against) {
        fmt::print("\n{:<54}{:>9}{:>9}{:>8}   aim\n", title, "game", against, "times");
    }

    void Ratio(std::string_view name, double figure, double against, std::optional<double> aim) {
        fmt::print("  {:<52}{:>9.3f}{:>9.3f}{:>8.2f}   {}\n", name, figure, against, figure / against,
                   aim ? Judge(figure / against, *aim) : "for comparison");
    }

    void Memory(std::string_view name, const Scene::Cost& game, const Scene::Cost& empty) {
        fmt::print("  {:<52}{:>9.1f}{:>9.1f}{:>8.1f}   {}\n", name, game.PeakMegabytes, empty.PeakMegabytes,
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
    Row(std::string name, std::string label, Scene::Options options, std::optional<double> aim, const Row* against)
        : Name(std::move(name)),
          Label(std::move(label)),
          IsGame(options.EmptyFramesPerSecond == 0),
          Aim(aim),
          Against(against) {
        Played.emplace(std::move(options));
    }

    /// Keeps what was measured, and ends the scene's desktop.
    void Finish() {
        Played->Quit();
        Game = Played->GameCost();
        Empty = Played->EmptyCost();
        Played.reset();
    }

    std::string Name;
    std::string Label; ///< what a row that is measured against this one calls it
    bool IsGame;       ///< and not an empty window standing in for it
    std::optional<Scene> Played;
    Scene::Cost Game;          ///< or the empty window that stood in for it
    Scene::Cost Empty;         ///< the empty window beside it
    std::optional<double> Aim; ///< none for a row that is only shown
    const Row* Against;        ///< what the figure is a multiple of, when not the empty window beside it
};

/// Scenes measured side by side, and compared with each other.
class Group {
public:
    Row& Add(std::string name, Scene::Options options, std::optional<double> aim, const Row* against = nullptr,
             std::string label = {}) {
        return _rows.emplace_back(std::move(name), std::move(label), std::move(options), aim, against);
    }

    void Measure(std::chrono::seconds duration) {
        std::this_thread::sleep_for(WarmUp);
        ForAll(&Scene::BeginMeasuring);
        std::this_thread::sleep_for(duration);
        ForAll(&Scene::EndMeasuring);
        for (Row& row : _rows) {
            row.Finish();
        }
    }

    void PrintCpu(Report& report) const {
        for (const Row& row : _rows) {
            if (!row.Against) {
                report.Ratio(row.Name + " : empty", row.Game.CpuPercent, row.Empty.CpuPercent, row.Aim);
                continue;
            }
            report.Ratio(row.Name + " : " + row.Against->Label, row.Game.CpuPercent, row.Against->Game.CpuPercent,
                         row.Aim);
            report.Ratio("  the same : empty", row.Game.CpuPercent, row.Empty.CpuPercent, std::nullopt);
        }
    }

    void PrintMemory(Report& report) const {
        for (const Row& row : _rows) {
            if (row.IsGame) {
                report.Memory(row.Name, row.Game, row.Empty);
            }
        }
    }

    void PrintWakeUps() const {
        for (const Row& row : _rows) {
            fmt::print("  {:<52}{:>9.1f}{:>9.1f}\n", row.Name, row.Game.WakeUpsPerSecond, row.Empty.WakeUpsPerSecond);
        }
    }

private:
    void ForAll(void (Scene::*step)()) {
        for (Row& row : _rows) {
            (*row.Played.*step)();
        }
    }

    std::deque<Row> _rows; ///< a deque, so that a row may point at another
};

/// What a scene at the game's busy rate is measured against.
const Row& AddBusyEmptyWindow(Group& group) {
    return group.Add("empty window at the busy rate", Scene::Options{.EmptyFramesPerSecond = BusyFrameRate},
                     std::nullopt, nullptr, "busy empty");
}

void Print(Report& report, const std::vector<std::unique_ptr<Group>>& groups) {
    Report::Heading("CPU, % of a core", "against");
    for (const auto& group : groups) {
        group->PrintCpu(report);
    }
    fmt::print("\n{:<54}{:>9}{:>9}{:>8}   aim\n", "Peak resident memory, MB", "game", "empty", "own");
    for (const auto& group : groups) {
        group->PrintMemory(report);
    }
    fmt::print("\n{:<54}{:>9}{:>9}\n", "Wake-ups a second", "game", "empty");
    for (const auto& group : groups) {
        group->PrintWakeUps();
    }
}

void MeasureScenes(Report& report, std::chrono::seconds duration, std::size_t groupsToMeasure) {
    const Testing::TempFolder serverData;
    const Testing::ServerProcess server(serverData.Path());
    std::vector<std::unique_ptr<Group>> groups;
    const auto measure = [&](const std::function<void(Group&)>& setUp) {
        if (groups.size() == groupsToMeasure) {
            return;
        }
        setUp(*groups.emplace_back(std::make_unique<Group>()));
        groups.back()->Measure(duration);
    };

    // At rest nothing moves, and the game runs at the empty window's rate. Only a game that owes idle time stays so:
    // otherwise an idle press strikes every 6 seconds in a new game and every 2 in the late one, and while its blow
    // plays out, the game runs at its busy rate. Those scenes are shown beside empty windows at both rates, and held
    // to no aim of their own: their cost is that of the time the stage moves.
    // An open panel keeps the game at its busy rate even when nothing moves, so that scene is judged against an
    // empty window presenting as often.
    measure([&](Group& group) {
        const Game::WidgetSaveData owingIdleTime{.idleDebtSeconds = 3600};
        group.Add("at rest", Scene::Options{.Save = owingIdleTime}, RestAim);
        group.Add("at rest, with a server", Scene::Options{.Save = owingIdleTime, .ServerAddress = server.Address()},
                  RestAim);
        const Row& busy = AddBusyEmptyWindow(group);
        group.Add("panel open, nothing moving",
                  Scene::Options{.Save = owingIdleTime, .Arguments = {"-panel", "weapon"}}, StillPanelAim, &busy);
    });
    struct Age {
        std::string Name;
        Game::WidgetSaveData Save;
    };
    for (const Age& played : {Age{"new game", {}}, Age{"late game", Testing::LateGame()}}) {
        const std::string& age = played.Name;
        const Game::WidgetSaveData& save = played.Save;
        measure([&](Group& group) {
            const Row& busy = AddBusyEmptyWindow(group);
            const Row& idle =
                group.Add(age + ", idle presses", Scene::Options{.Save = save}, std::nullopt, &busy, "idle presses");
            group.Add(age + ", idle presses, with a server",
                      Scene::Options{.Save = save, .ServerAddress = server.Address()}, std::nullopt, &busy);
            group.Add(age + ", fighting", Scene::Options{.Save = save, .Fights = true}, FightAim);
            group.Add(age + ", panel open", Scene::Options{.Save = save, .Arguments = {"-panel", "weapon"}}, PanelAim,
                      &idle);
        });
    }

    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} groups of {} seconds; the machine's load was {:.1f} on {} cores\n", groups.size(), duration.count(),
               load, std::thread::hardware_concurrency());
    Print(report, groups);
}

} // namespace

} // namespace Noruk::Footprint

int main(int argc, char** argv) {
    using namespace Noruk::Footprint;
    try {
        Report report;
        // The first group holds the open panel at rest, so that one can be measured again on its own.
        const std::size_t groups = argc > 2 ? std::stoul(argv[2]) : std::numeric_limits<std::size_t>::max();
        MeasureScenes(report, argc > 1 ? std::chrono::seconds(std::stoi(argv[1])) : 60s, groups);
        MeasureFirstFrame(report);
        return report.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
