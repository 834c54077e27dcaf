#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Noruk::Pacing {

/// The fastest player that the game allows, played on a few seeds, gives the table "Frontier" that the back end holds
/// scores to (backend/Frontier.h). The table is the best of the seeds at every age and stage.
struct FrontierRun {
    int Days = 0;
    /// By stage: the first second of the account's age at which the player held it.
    std::vector<int> Since;
    /// By stage: the most damage of a raid begun while the board held that stage for the player; 0 for a stage that
    /// the board never held for it.
    std::vector<std::int64_t> RaidByHeldStage;
    /// By stage: the most damage of a raid begun while that was the player's best stage; 0 for a stage that it never
    /// stopped at.
    std::vector<std::int64_t> RaidByBestStage;
};

/// Luck counts most early, where a run is cheap: of these seeds, the first FrontierSeeds play the whole year, and the
/// others its first FrontierEarlyDays.
constexpr int FrontierEarlySeeds = 21;
constexpr int FrontierEarlyDays = 7;
constexpr int FrontierSeeds = 3;
constexpr int FrontierDays = 365;
/// The board holds the best stage of an hour before, as the pacing simulation takes it.
constexpr int BoardLagSeconds = 3600;

/// Presses at the most that the input hook lets through, every second of every day, each press a click on the
/// monster, besides all the idle presses; visits the panel every 15 s in its first hour, every minute in its first day
/// and every ten minutes after that; raids at the end of each day. Between, whenever its best stage rises, and whenever
/// the stage that the board holds for it is about to rise, it tries a raid in a copy of its game.
[[nodiscard]] FrontierRun PlayFrontier(int seed, int days);

/// The table's text: the earliest second at each stage, the highest raid at each held stage of any of the runs, and the
/// highest raid that any of them had dealt by the time it left each stage. A held stage that no run's board stopped at
/// takes the raid of the next one above.
[[nodiscard]] std::string FrontierTable(std::span<const FrontierRun> runs);

} // namespace Noruk::Pacing
