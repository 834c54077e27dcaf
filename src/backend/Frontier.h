#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Noruk::Backend {

/// The honest frontier: how far the fastest player that the game allows gets, as the table "Frontier" has it. That
/// player presses at the rate that the input hook lets through, all day and every day, clicks the monster with each
/// press, and spends as the pacing simulation spends; `bench/pacing/Frontier.cpp` plays it on the other tables and
/// writes the table, and its test fails when the table no longer follows from them.
///
/// Each row is a stage: the first second of an account's age at which the frontier held it, the most damage of a raid
/// that the frontier began while the stage board held that stage for it, the board being an hour behind, and the most
/// damage of a raid that the frontier had dealt by the time that it left that stage.
class Frontier {
public:
    /// Beyond the table the frontier goes on at the pace of the table's last days.
    static constexpr std::int64_t PaceSeconds = 30LL * 24 * 3600;

    /// Throws for a table without rows, and for one whose stages do not count up from 0 or whose figures fall.
    [[nodiscard]] static Frontier Parse(std::string_view csvText);

    /// The best stage at that age of an account, in seconds. Beyond the table it rises at the pace of its last
    /// PaceSeconds.
    [[nodiscard]] std::int64_t StageAt(std::int64_t ageSeconds) const;
    /// The most damage of one raid run while the board holds that stage. Beyond the table it grows as the health of
    /// the raid boss does, with the square of the stage after it.
    [[nodiscard]] std::int64_t RaidAt(std::int64_t heldStage) const;
    /// The most damage of one raid run that the frontier had dealt by that age of an account, in seconds, as far as
    /// the stages that it had reached by then tell. Beyond the table it grows as RaidAt does.
    [[nodiscard]] std::int64_t DealtBy(std::int64_t ageSeconds) const;

    /// The highest stage that the table lists.
    [[nodiscard]] std::int64_t LastStage() const { return static_cast<std::int64_t>(_since.size()) - 1; }

private:
    Frontier() = default;

    /// The figure of `byStage` at that stage, and beyond the table grown with the square of the stage.
    [[nodiscard]] std::int64_t ByStage(const std::vector<std::int64_t>& byStage, std::int64_t stage) const;

    /// By stage.
    std::vector<std::int64_t> _since;
    std::vector<std::int64_t> _raid;
    std::vector<std::int64_t> _dealt;
    double _stagesPerSecondBeyond = 0;
};

} // namespace Noruk::Backend
