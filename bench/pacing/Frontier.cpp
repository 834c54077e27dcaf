#include "pacing/Frontier.h"

#include "core/PressRateLimiter.h"
#include "support/pacing/Player.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace Noruk::Pacing {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

/// What the input hook lets through, all day.
constexpr int PressesPerSecond = Core::PressRateLimiter::DefaultPerSecond;

int SecondsBetweenVisits(int second) {
    constexpr int InTheFirstHour = 15;
    constexpr int InTheFirstDay = Minute;
    constexpr int Later = 10 * Minute;
    return second <= Hour ? InTheFirstHour : second <= Day ? InTheFirstDay : Later;
}

/// Keeps the highest.
void Note(std::vector<std::int64_t>& byStage, int stage, std::int64_t value) {
    if (std::ssize(byStage) <= stage) {
        byStage.resize(static_cast<std::size_t>(stage) + 1);
    }
    byStage[static_cast<std::size_t>(stage)] = std::max(byStage[static_cast<std::size_t>(stage)], value);
}

} // namespace

FrontierRun PlayFrontier(int seed, int days) {
    Player player(seed, nullptr, {.Clicks = true, .RaidPressesPerSecond = PressesPerSecond});
    FrontierRun run{.Days = days, .Since = {0}, .RaidByHeldStage = {}};
    // The stage that the board holds at a second is the best of BoardLagSeconds before.
    const auto heldAt = [&run](int second, int from) {
        int held = from;
        while (held + 1 < std::ssize(run.Since) &&
               run.Since[static_cast<std::size_t>(held) + 1] <= second - BoardLagSeconds) {
            ++held;
        }
        return held;
    };

    int held = 0;
    for (int second = 1; second <= days * Day; ++second) {
        if (second % Day == 0) {
            const int best = player.BestStage();
            const std::size_t runsBefore = player.RaidRuns().size();
            second += player.Raid(held);
            for (std::size_t index = runsBefore; index < player.RaidRuns().size(); ++index) {
                const Player::RaidRun& raid = player.RaidRuns()[index];
                Note(run.RaidByHeldStage, raid.HeldStage, raid.Damage);
                Note(run.RaidByBestStage, best, raid.Damage);
            }
        }
        player.PlaySecond(PressesPerSecond);
        if (second % SecondsBetweenVisits(second) == 0) {
            player.Visit();
        }
        const bool rose = std::ssize(run.Since) <= player.BestStage();
        while (std::ssize(run.Since) <= player.BestStage()) {
            run.Since.push_back(second);
        }
        const bool last = second >= days * Day;
        const int next = heldAt(second + 1, held);
        if (rose || next > held || last) {
            const std::int64_t damage = player.TryRaid();
            Note(run.RaidByBestStage, player.BestStage(), damage);
            if (next > held || last) {
                Note(run.RaidByHeldStage, held, damage);
                held = next;
            }
        }
    }
    return run;
}

std::string FrontierTable(std::span<const FrontierRun> runs) {
    std::size_t stages = 0;
    for (const FrontierRun& run : runs) {
        stages = std::max(stages, run.RaidByHeldStage.size());
    }
    std::vector<int> since(stages, std::numeric_limits<int>::max());
    std::vector<std::int64_t> raid(stages, 0);
    std::vector<std::int64_t> dealt(stages, 0);
    for (const FrontierRun& run : runs) {
        for (std::size_t stage = 0; stage < std::min(stages, run.Since.size()); ++stage) {
            since[stage] = std::min(since[stage], run.Since[stage]);
        }
        std::int64_t above = 0;
        for (std::size_t stage = run.RaidByHeldStage.size(); stage-- > 0;) {
            above = run.RaidByHeldStage[stage] > 0 ? run.RaidByHeldStage[stage] : above;
            raid[stage] = std::max(raid[stage], above);
        }
        // A stage that this run passed over, or never reached, keeps what it had dealt below.
        std::int64_t below = 0;
        for (std::size_t stage = 0; stage < stages; ++stage) {
            below = std::max(below, stage < run.RaidByBestStage.size() ? run.RaidByBestStage[stage] : 0);
            dealt[stage] = std::max(dealt[stage], below);
        }
    }

    std::ostringstream text;
    text
        << "stage,since,raid,dealt\n"
           "# The honest frontier, which the back end holds scores to (docs/server.md, \"What is trusted\"). Made by\n"
           "# `build/release/bench/frontier_bench write` from the other tables, and the test \"frontier\" fails when "
           "it\n"
           "# no longer follows from them. By stage: the first second of an account's age at which the fastest player\n"
           "# held it, the most damage of one raid run while the board held it, and the most damage of one raid run\n"
           "# that the fastest player had dealt by the time it left it.\n";
    std::int64_t highest = 0;
    for (std::size_t stage = 0; stage < stages; ++stage) {
        highest = std::max(highest, raid[stage]);
        text << stage << ',' << since[stage] << ',' << highest << ',' << dealt[stage] << '\n';
    }
    return text.str();
}

} // namespace Noruk::Pacing
