#pragma once

#include <cstdint>

namespace Noruk::Core {
struct AdventureBalance;
}

namespace Noruk::Backend {

/// The most damage that one raid run can deal, as far as the back end can vouch for it. It knows neither weapons nor
/// upgrades, only the best stage that the stage board holds, and derives a press from that, generously:
///
///     jobs × raidSecondsPerJob × StageBoard::FastestPressesPerSecond × (health of the boss of stage best + 1)
///
/// That boss is the one that the game sets before the player as the raid boss. A press that felled it at one blow would
/// clear that stage the moment its boss appeared, so an honest press deals far less; the pacing simulation shows how
/// much. A day's board keeps a player's best run, not a sum, so the day's entries do not add up.
class RaidCap {
public:
    RaidCap(const Core::AdventureBalance& balance, int jobs);

    /// Saturates instead of overflowing.
    [[nodiscard]] std::int64_t At(std::int64_t bestStage) const;

private:
    double _pressesPerRun;
    double _stageOneBossHp;
    double _hpStagePower;
};

} // namespace Noruk::Backend
