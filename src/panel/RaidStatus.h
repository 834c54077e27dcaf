#pragma once

#include "core/MonsterInfo.h"

#include <cstdint>
#include <string>

namespace Noruk::Game {

/// Today's raid as the raid view shows it.
struct RaidStatus {
    int DailyEntries = 0; ///< 0 or less when there is no raid.
    int EntriesLeft = 0;
    std::int64_t Best = 0;
    std::int64_t Last = 0;
    int Runs = 0;
    const Core::MonsterInfo* Boss = nullptr; ///< Compared by identity; null without a raid.
    std::int64_t BossHp = 0;
    std::int64_t GoldPerBossHp = 0; ///< Paid for each multiple of the boss's health dealt.
    double GoldMaxBossHp = 0;       ///< The most multiples that pay; 0 for no cap.
    double SecondsPerJob = 0;
    int JobCount = 0;

    // The run under way, if there is one.
    bool Active = false;
    std::string JobName;
    int JobIndex = 0;
    double JobTimeLeft = 0;
    std::int64_t Damage = 0;
    std::int64_t GoldPreview = 0;
};

} // namespace Noruk::Game
