#pragma once

#include "session/GameSession.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Pacing {

/// One of the five upgrade tracks: its level in the save, its price and how to buy it.
struct Track {
    std::string_view Name;
    int Game::WidgetSaveData::*Level;
    const Core::UpgradeTrack& (*Rule)(const Game::GameSession&);
    bool (Game::GameSession::*Buy)();

    [[nodiscard]] int LevelIn(const Game::GameSession& game) const { return game.Save().*Level; }
    [[nodiscard]] bool IsMaxed(const Game::GameSession& game) const { return Rule(game).IsMaxed(LevelIn(game)); }
    [[nodiscard]] std::int64_t Price(const Game::GameSession& game) const { return Rule(game).Cost(LevelIn(game)); }
};

extern const std::array<Track, 5> Tracks;

/// The pacing simulation plays the office days of this many seeds for a month, and those of the first YearSeeds for a
/// year.
constexpr int MonthSeeds = 21;
constexpr int YearSeeds = 3;

/// How a player presses.
struct Style {
    /// Whether every press that the player makes, rather than the game's idle presses, is a click on the monster.
    bool Clicks = false;
    int RaidPressesPerSecond = 5;
};

/// A sensible player of the shipped tables, who never farms low stages and, unless its Style says so, never clicks on
/// monsters. The same seed types the same bursts, whatever the player buys.
class Player {
public:
    /// A finished raid run, beside the best stage that the back end held by then at the least: the game sends a new
    /// best within ten minutes, and this is the one of an hour before.
    struct RaidRun {
        int HeldStage = 0;
        std::int64_t Damage = 0;
    };

    /// `shunned` is one of the Tracks, which this player never buys.
    explicit Player(int seed, const Track* shunned = nullptr, Style style = {});

    /// One second with that many presses, and the idle presses that fall into it.
    void PlaySecond(int presses);
    /// Spends the day's raids, while the back end holds `heldStage` for the player, and answers the seconds they took.
    int Raid(int heldStage);
    /// What a raid begun now would deal, fought in a copy of the game: this one stays as it was.
    [[nodiscard]] std::int64_t TryRaid();
    /// Opens the panel: spends all gold, opens and fuses everything, and takes the strongest weapon and pets.
    void Visit();
    /// Eight hours of typing in bursts with a visit every hour, the day's raids, and a night with the machine off.
    /// `afterHour` is told the seconds of the day gone at the end of each hour of typing, and at the end of the day.
    void PlayOfficeDay(const std::function<void(int second)>& afterHour = {});

    [[nodiscard]] const Game::GameSession& Session() const { return _session; }
    [[nodiscard]] int BestStage() const { return _session.Adventure().State().BestStage; }
    [[nodiscard]] std::int64_t BiggestHit() const { return _biggestHit; }
    [[nodiscard]] int BoxesOpened() const { return _boxesOpened; }
    [[nodiscard]] const std::vector<RaidRun>& RaidRuns() const { return _raidRuns; }
    /// The job that the last visit found strongest.
    [[nodiscard]] const std::string& DayJob() const { return _dayJob; }

private:
    void TypeForAnHour();
    void Spend();
    void Forge();
    void ChoosePets();
    void TakeStrongestJob();
    void TakeLowestJob();
    /// Returns its Strength.
    double TakeStrongestWeapon(const Core::JobInfo& job);
    [[nodiscard]] const Track* CheapestTrack() const;
    /// The mean damage of a press against a boss.
    [[nodiscard]] double Strength() const;

    Game::GameSession _session;
    Core::SeededRandom _typing;
    const Track* _shunned;
    Style _style;
    std::string _dayJob;
    double _idleCarry = 0;
    int _raidsTried = 0;
    int _day = 0;
    std::int64_t _biggestHit = 0;
    int _boxesOpened = 0;
    std::vector<RaidRun> _raidRuns;

    /// Gold is set aside by purpose, so that the dear things are saved up for.
    struct {
        double Tracks = 0;
        double Pets = 0;
        double Boxes = 0;
    } _purse;
};

} // namespace Noruk::Pacing
