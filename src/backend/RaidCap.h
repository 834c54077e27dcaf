#pragma once

#include "backend/Frontier.h"

namespace Noruk::Backend {

/// The most damage that one raid run can deal, as far as the back end can vouch for it. It knows neither weapons nor
/// upgrades, only the stage that the stage board holds for the player and the age of the account, and allows Margin
/// times the less of what the frontier deals at that stage and what it had dealt by that age, the account being taken
/// to be StageBoard::SlackSeconds older. A day's board keeps a player's best run, not a sum, so the day's entries do
/// not add up.
class RaidCap {
public:
    /// Room for luck, and for a player who climbs the stages more slowly than the frontier for the strength that it
    /// has, as the sensible player of the pacing simulation does.
    static constexpr double Margin = 4;

    /// The frontier must outlive the cap.
    explicit RaidCap(const Frontier& frontier) : _frontier(&frontier) {}

    /// Saturates instead of overflowing.
    [[nodiscard]] std::int64_t At(std::int64_t heldStage, std::int64_t ageSeconds) const;

private:
    const Frontier* _frontier;
};

} // namespace Noruk::Backend
