// Plays the shipped tables and prints what came of it beside the aims; fails when an aim is missed.
// docs/pacing.md has the reasoning.

#include "pacing/Report.h"
#include "support/ShippedTable.h"
#include "support/pacing/Player.h"

#include <algorithm>
#include <future>

namespace Noruk::Pacing {

namespace {

using Game::GameSession;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Month = 30;
constexpr int Year = 365;
constexpr double Never = HUGE_VAL;

constexpr int FirstHourSeeds = 101;

/// A damage popup has room for seven digits.
constexpr double BiggestReadableHit = 9'999'999;

void PlayWithVisits(Player& player, int second, int presses) {
    constexpr int SecondsBetweenVisits = 15;
    player.PlaySecond(presses);
    if (second % SecondsBetweenVisits == 0) {
        player.Visit();
    }
}

void ReportFirstHour(Report& report) {
    struct Milestone {
        std::string_view Name;
        int WithinSeconds;
        bool (*Reached)(const GameSession&);
        Samples Seconds = Samples(FirstHourSeeds, Never);
    } milestones[] = {
        {"a kill", 10, [](const GameSession& game) { return game.Adventure().State().Kills > 0; }},
        {"an upgrade", Minute,
         [](const GameSession& game) {
             return std::ranges::any_of(Tracks, [&](const Track& track) { return track.LevelIn(game) > 0; });
         }},
        {"a weapon box opened", 3 * Minute, [](const GameSession& game) { return game.Codex().RegisteredCount() > 0; }},
        {"a boss beaten", 5 * Minute, [](const GameSession& game) { return game.Adventure().State().BestStage > 0; }},
        {"a pet drawn", 20 * Minute, [](const GameSession& game) { return game.PetBook().RegisteredCount() > 0; }},
        {"an egg hatched", Hour, [](const GameSession& game) { return game.BattlePets().HatchedCount() > 0; }},
    };

    Samples stages;
    for (int seed = 0; seed < FirstHourSeeds; ++seed) {
        Player player(seed);
        for (int second = 1; second <= Hour; ++second) {
            PlayWithVisits(player, second, 3);
            for (Milestone& milestone : milestones) {
                if (milestone.Seconds[seed] == Never && milestone.Reached(player.Session())) {
                    milestone.Seconds[seed] = second;
                }
            }
        }
        stages.push_back(player.BestStage());
    }

    Report::Heading("At three presses a second, seconds until");
    for (const Milestone& milestone : milestones) {
        report.Row(milestone.Name, milestone.Seconds, {.Most = static_cast<double>(milestone.WithinSeconds)});
    }
    report.Row("(best stage after the hour)", stages);
}

void Record(Curve& curve, int day, const Player& player) {
    constexpr int Days[] = {1, 3, 7, 14, Month, 90, 180, Year};
    if (std::ranges::find(Days, day) == std::end(Days)) {
        return;
    }
    const GameSession& game = player.Session();
    const auto add = [&](std::string_view figure, auto value) { curve.Add(figure, day, static_cast<double>(value)); };
    add("best stage", player.BestStage());
    add("player level", game.Adventure().PlayerLevel());
    add("biggest hit", player.BiggestHit());
    add("boss health", game.RaidBossHp());
    add("gold earned", game.Save().totalStacks + game.Save().killGold);
    add("boxes opened", player.BoxesOpened());
    add("weapons found", game.Codex().RegisteredCount());
    add("enhancement levels", game.Enhance().TotalLevels());
    add("pets drawn", game.PetBook().TotalCopies());
    add("species hatched", game.BattlePets().HatchedCount());
    add("battle pet's level", game.BattlePet() ? game.BattlePets().LevelOf(game.BattlePet()->Id) : 0);
    for (const Track& track : Tracks) {
        add(std::string(track.Name) + " level", track.LevelIn(game));
    }
}

/// What one seed's first month came to.
struct FirstMonth {
    double LegendaryDay = Never;
    double DaysWithNewStage = 0;
    double BestStage = 0;
    /// The days on which each job was the strongest with what the player owned.
    Core::IdMap<double> DaysAsStrongest;
};

FirstMonth PlayFirstMonth(Player& player, Curve& curve) {
    FirstMonth month;
    for (int day = 1; day <= Month; ++day) {
        player.PlayOfficeDay();
        Record(curve, day, player);
        month.DaysWithNewStage += player.BestStage() > month.BestStage ? 1 : 0;
        month.BestStage = player.BestStage();
        if (player.Session().Codex().RegisteredCount({}, Core::WeaponGrade::Legendary) > 0) {
            month.LegendaryDay = std::min<double>(month.LegendaryDay, day);
        }
        ++month.DaysAsStrongest[player.DayJob()];
    }
    return month;
}

/// A track is worth its gold when the same seed gets less far by putting that gold into the other tracks.
Samples StagesLostWithout(const Track& shunned, const std::vector<FirstMonth>& months) {
    Samples lost;
    for (int seed = 0; seed < MonthSeeds; ++seed) {
        Player player(seed, &shunned);
        for (int day = 1; day <= Month; ++day) {
            player.PlayOfficeDay();
        }
        lost.push_back(months[seed].BestStage - player.BestStage());
    }
    return lost;
}

void ReportTracks(Report& report, const std::vector<FirstMonth>& months) {
    std::vector<std::future<Samples>> losses;
    losses.reserve(Tracks.size());
    for (const Track& track : Tracks) {
        losses.push_back(std::async(std::launch::async, [&] { return StagesLostWithout(track, months); }));
    }
    Report::Heading("Stages lost by day 30 by never buying");
    for (std::size_t track = 0; track < Tracks.size(); ++track) {
        report.Row(Tracks[track].Name, losses[track].get(), {.Least = 1});
    }
}

void ReportOfficeDays(Report& report) {
    Curve curve;
    std::vector<FirstMonth> months;
    Samples biggestHits;
    for (int seed = 0; seed < MonthSeeds; ++seed) {
        Player player(seed);
        months.push_back(PlayFirstMonth(player, curve));
        if (seed < YearSeeds) {
            for (int day = Month + 1; day <= Year; ++day) {
                player.PlayOfficeDay();
                Record(curve, day, player);
            }
            biggestHits.push_back(static_cast<double>(player.BiggestHit()));
        }
    }
    const auto each = [&](const auto& figure) {
        Samples samples(months.size());
        std::ranges::transform(months, samples.begin(), figure);
        return samples;
    };

    Report::Heading("Over office days");
    report.Row("day of the first Legendary", each([](const FirstMonth& month) { return month.LegendaryDay; }),
               {.Least = 2, .Most = 10});
    report.Row("days of the first 30 with a new best stage",
               each([](const FirstMonth& month) { return month.DaysWithNewStage; }), {.Least = 27});
    report.Row("biggest hit of the first year", biggestHits, {.Most = BiggestReadableHit});

    Report::Heading("Days of the first 30 as the strongest job");
    for (const Core::JobInfo& job : Core::JobInfo::Parse(Testing::ShippedTable("Jobs"))) {
        report.Row(job.Id, each([&](FirstMonth& month) { return month.DaysAsStrongest[job.Id]; }), {.Least = 1});
    }

    ReportTracks(report, months);
    curve.Print();
}

} // namespace

} // namespace Noruk::Pacing

int main() {
    using namespace Noruk::Pacing;
    Report report;
    ReportFirstHour(report);
    ReportOfficeDays(report);
    return report.AllMet() ? 0 : 1;
}
