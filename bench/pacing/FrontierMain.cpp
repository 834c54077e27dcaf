// Plays the frontier on the shipped tables and compares it with the table "Frontier" that they ship with, then plays
// the honest players of the pacing simulation against the caps that the table gives. Fails when the table no longer
// follows from the others, or when an honest player would be cut off. `frontier_bench write` writes the table anew.
// docs/server.md has the reasoning.

#include "backend/Frontier.h"
#include "backend/RaidCap.h"
#include "backend/StageBoard.h"
#include "base/Format.h"
#include "os/FileSystem.h"
#include "pacing/Frontier.h"
#include "pacing/Report.h"
#include "support/Folders.h"
#include "support/ShippedTable.h"
#include "support/pacing/Player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Pacing {
namespace {

using Backend::StageBoard;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

/// The honest players: those of the pacing simulation's office days, and the quickest that neither clicks nor farms.
constexpr int MonthDays = 30;
constexpr int FastSeeds = MonthSeeds;
constexpr int FastSeconds = 2 * Hour;
constexpr int FastPressesPerSecond = 10;
constexpr int FastSecondsBetweenVisits = 15;

/// The days of office play after which the ordinary player is compared with an account that sends the caps: a week, a
/// month and a year.
constexpr std::array ReachDays = {7, MonthDays, FrontierDays};

/// How near one honest player came to the caps: a stage share above 1 is a score cut off.
struct Closeness {
    double StageShare = 0;
    /// The raid cap over the damage, at the run where it is least.
    double RaidRoom = HUGE_VAL;
    int RaidRoomStage = 0;

    void Stage(const Backend::Frontier& frontier, std::int64_t ageSeconds, int stage) {
        StageShare = std::max(StageShare, stage / static_cast<double>(StageBoard::CapAt(frontier, ageSeconds)));
    }
    void Raid(const Backend::RaidCap& cap, const Player::RaidRun& run, std::int64_t ageSeconds) {
        const double room = static_cast<double>(cap.At(run.HeldStage, ageSeconds)) / static_cast<double>(run.Damage);
        if (room < RaidRoom) {
            RaidRoom = room;
            RaidRoomStage = run.HeldStage;
        }
    }
    void Join(const Closeness& other) {
        StageShare = std::max(StageShare, other.StageShare);
        if (other.RaidRoom < RaidRoom) {
            RaidRoom = other.RaidRoom;
            RaidRoomStage = other.RaidRoomStage;
        }
    }
};

/// What the ordinary players had at the end of each of the ReachDays that they played: their best stages, and the best
/// raid runs of that day, which are their scores on the day's board.
struct Reached {
    std::array<Samples, ReachDays.size()> Stage;
    std::array<Samples, ReachDays.size()> Raid;

    void Join(const Reached& other) {
        for (std::size_t day = 0; day < ReachDays.size(); ++day) {
            Stage[day].insert(Stage[day].end(), other.Stage[day].begin(), other.Stage[day].end());
            Raid[day].insert(Raid[day].end(), other.Raid[day].begin(), other.Raid[day].end());
        }
    }
};

struct OfficeRun {
    Closeness Near;
    Reached Days;
};

/// The game sends a new best stage within minutes; each hour's best is held to the cap of the hour's start. A raid is
/// held to the cap of the account's age when it began, which is younger than when it is sent.
OfficeRun PlayOfficeDays(const Backend::Frontier& frontier, int seed, int days) {
    const Backend::RaidCap raidCap(frontier);
    Player player(seed);
    OfficeRun run;
    std::size_t raidsSeen = 0;
    for (int day = 0; day < days; ++day) {
        const std::size_t runsBefore = player.RaidRuns().size();
        int toldBefore = 0;
        player.PlayOfficeDay([&](int second) {
            const std::int64_t dayStart = std::int64_t{day} * Day;
            run.Near.Stage(frontier, dayStart + second - Hour, player.BestStage());
            for (; raidsSeen < player.RaidRuns().size(); ++raidsSeen) {
                run.Near.Raid(raidCap, player.RaidRuns()[raidsSeen], dayStart + toldBefore);
            }
            toldBefore = second;
        });
        if (const auto* reach = std::ranges::find(ReachDays, day + 1); reach != ReachDays.end()) {
            const auto index = static_cast<std::size_t>(reach - ReachDays.begin());
            std::int64_t best = 0;
            for (std::size_t raid = runsBefore; raid < player.RaidRuns().size(); ++raid) {
                best = std::max(best, player.RaidRuns()[raid].Damage);
            }
            run.Days.Stage[index].push_back(player.BestStage());
            run.Days.Raid[index].push_back(static_cast<double>(best));
        }
    }
    return run;
}

/// At the input limit, visiting the panel often, and held to the cap of every second.
Closeness PlayFast(const Backend::Frontier& frontier, int seed) {
    Player player(seed);
    Closeness closeness;
    for (int second = 1; second <= FastSeconds; ++second) {
        player.PlaySecond(FastPressesPerSecond);
        if (second % FastSecondsBetweenVisits == 0) {
            player.Visit();
        }
        closeness.Stage(frontier, second, player.BestStage());
    }
    return closeness;
}

struct HonestPlayers {
    Closeness Closest;
    Reached Ordinary;
};

HonestPlayers PlayHonestPlayers(const Backend::Frontier& frontier) {
    std::vector<std::future<OfficeRun>> office;
    for (int seed = 0; seed < MonthSeeds; ++seed) {
        office.push_back(std::async(std::launch::async, PlayOfficeDays, std::cref(frontier), seed,
                                    seed < YearSeeds ? FrontierDays : MonthDays));
    }
    std::vector<std::future<Closeness>> fast;
    for (int seed = 0; seed < FastSeeds; ++seed) {
        fast.push_back(std::async(std::launch::async, PlayFast, std::cref(frontier), seed));
    }
    HonestPlayers players;
    for (auto& run : office) {
        const OfficeRun played = run.get();
        players.Closest.Join(played.Near);
        players.Ordinary.Join(played.Days);
    }
    for (auto& closeness : fast) {
        players.Closest.Join(closeness.get());
    }
    return players;
}

/// The lowest best stage at that age of the runs that got so far.
int LeastAt(std::span<const FrontierRun> runs, int second) {
    int least = std::numeric_limits<int>::max();
    for (const FrontierRun& run : runs) {
        if (run.Days * Day < second) {
            continue;
        }
        least = std::min(least, static_cast<int>(std::ranges::upper_bound(run.Since, second) - run.Since.begin()) - 1);
    }
    return least;
}

void Print(std::span<const FrontierRun> runs, const Backend::Frontier& frontier) {
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const Backend::RaidCap raidCap(frontier);
    const auto number = [](std::int64_t value) { return Base::FormatNumber(static_cast<double>(value), "N0"); };
    constexpr std::string_view Format = "{0,-24}{1,18}{2,18}{3,18}{4,18}{5,18}\n";
    std::cout << Base::Format(Format, "At the account's age", "least of the seeds", "frontier", "stage cap",
                              "frontier dealt", "raid cap");
    const struct {
        std::string_view Name;
        int Seconds;
    } ages[] = {{"first second", 1},   {"1 hour", Hour},        {"1 day", Day},         {"7 days", 7 * Day},
                {"30 days", 30 * Day}, {"365 days", 365 * Day}, {"730 days", 730 * Day}};
    for (const auto& [name, seconds] : ages) {
        const std::string least = seconds <= FrontierDays * Day ? std::to_string(LeastAt(runs, seconds)) : "";
        const std::int64_t stageCap = StageBoard::CapAt(frontier, seconds);
        std::cout << Base::Format(Format, name, least, frontier.StageAt(seconds), stageCap,
                                  number(frontier.DealtBy(seconds)), number(raidCap.At(stageCap, seconds)));
    }
    std::cout << '\n' << Base::Format(Format, "At the held stage", "", "frontier's raid", "raid cap", "", "");
    for (const int stage : {0, 10, 50, 100, 200, 500, 1000, 2000, 3000, 5000}) {
        std::cout << Base::Format(Format, stage, "", number(frontier.RaidAt(stage)), number(raidCap.At(stage, Largest)),
                                  "", "");
    }
}

/// Answers whether no honest player came to a cap.
bool PrintHonestPlayers(const Closeness& closest) {
    std::cout << "\nThe honest players of the pacing simulation, against the caps of the shipped table\n"
              << Base::Format("  the most of the stage cap that any used      {0}\n",
                              Base::FormatNumber(closest.StageShare, "0.###"))
              << Base::Format("  the least raid cap over a run's damage       {0} (held stage {1})\n",
                              Base::FormatNumber(closest.RaidRoom, "0.##"), closest.RaidRoomStage);
    // These players raid at half the input limit; one at the limit would deal twice as much.
    return closest.StageShare <= 1 && closest.RaidRoom >= 2;
}

/// The youngest age at which the cap is above the figure; caps only rise with the age.
std::int64_t FirstAgeAbove(const std::function<std::int64_t(std::int64_t ageSeconds)>& cap, double figure) {
    const auto above = [&](std::int64_t age) { return static_cast<double>(cap(age)) > figure; };
    std::int64_t below = -1;
    std::int64_t at = 1;
    while (!above(at)) {
        below = at;
        at *= 2;
    }
    while (at - below > 1) {
        const std::int64_t middle = below + (at - below) / 2;
        (above(middle) ? at : below) = middle;
    }
    return at;
}

std::string AgeText(std::int64_t seconds) {
    if (seconds == 0) {
        return "at once";
    }
    if (seconds < Hour) {
        return Base::Format("{0} min", (seconds + 59) / 60);
    }
    return seconds < Day ? Base::Format("{0} h", Base::FormatNumber(static_cast<double>(seconds) / Hour, "0.0"))
                         : Base::Format("{0} days", Base::FormatNumber(static_cast<double>(seconds) / Day, "0.0"));
}

/// What the back end cannot tell apart: an account that sends the caps from its first second, against the median of
/// the ordinary players.
void PrintCheats(const Backend::Frontier& frontier, const Reached& ordinary) {
    const Backend::RaidCap raidCap(frontier);
    const auto stageCap = [&](std::int64_t age) { return StageBoard::CapAt(frontier, age); };
    const auto raidOfCheat = [&](std::int64_t age) { return raidCap.At(StageBoard::CapAt(frontier, age), age); };
    constexpr std::string_view Format = "{0,-24}{1,18}{2,18}{3,18}{4,18}\n";
    std::cout << "\nThe age at which an account that sends the caps tops the ordinary player (the median)\n"
              << Base::Format(Format, "After office days", "best stage", "tops it at", "raid of the day", "tops it at");
    for (std::size_t day = 0; day < ReachDays.size(); ++day) {
        const double stage = Median(ordinary.Stage[day]);
        const double raid = Median(ordinary.Raid[day]);
        std::cout << Base::Format(Format, ReachDays[day], Base::FormatNumber(stage, "N0"),
                                  AgeText(FirstAgeAbove(stageCap, stage)), Base::FormatNumber(raid, "N0"),
                                  AgeText(FirstAgeAbove(raidOfCheat, raid)));
    }
}

} // namespace
} // namespace Noruk::Pacing

int main(int argc, char** argv) {
    using namespace Noruk;
    using namespace Noruk::Pacing;
    const bool write = argc > 1 && std::string_view(argv[1]) == "write";

    std::vector<std::future<FrontierRun>> playing;
    for (int seed = 0; seed < FrontierEarlySeeds; ++seed) {
        const int days = seed < FrontierSeeds ? FrontierDays : FrontierEarlyDays;
        playing.push_back(std::async(std::launch::async, PlayFrontier, seed, days));
    }
    std::vector<FrontierRun> runs;
    for (auto& run : playing) {
        runs.push_back(run.get());
    }
    const std::string table = FrontierTable(runs);
    const Backend::Frontier frontier = Backend::Frontier::Parse(table);
    Print(runs, frontier);

    const auto file = Testing::SourceFolder() / "Resources/Data/Frontier.csv";
    if (write) {
        Os::Disk().Write(file, table);
        std::cout << "\nWritten: " << file.string() << '\n';
    } else if (Testing::ShippedTable("Frontier") != table) {
        std::cout << "\nResources/Data/Frontier.csv no longer follows from the other tables. Run: "
                     "build/release/bench/frontier_bench write\n";
        return 1;
    }
    const HonestPlayers honest = PlayHonestPlayers(frontier);
    PrintCheats(frontier, honest.Ordinary);
    if (!PrintHonestPlayers(honest.Closest)) {
        std::cout << "An honest player is cut off: the margins of backend/StageBoard.h and backend/RaidCap.h are too "
                     "small for these tables.\n";
        return 1;
    }
    return 0;
}
