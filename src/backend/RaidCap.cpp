#include "backend/RaidCap.h"

#include "backend/StageBoard.h"
#include "base/Math.h"
#include "core/AdventureBalance.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Backend {

RaidCap::RaidCap(const Core::AdventureBalance& balance, int jobs)
    : _pressesPerRun(jobs * balance.RaidSecondsPerJob * StageBoard::FastestPressesPerSecond),
      _stageOneBossHp(balance.MonsterBaseHp * balance.BossHpMultiplier),
      _hpStagePower(balance.MonsterHpStagePower) {}

std::int64_t RaidCap::At(std::int64_t bestStage) const {
    const double bossStage = static_cast<double>(bestStage) + 1;
    const std::int64_t mostPerPress = Base::RoundUp(_stageOneBossHp * std::pow(bossStage, _hpStagePower));
    return Base::SaturatingMultiply(Base::RoundUp(_pressesPerRun), std::max<std::int64_t>(1, mostPerPress));
}

} // namespace Noruk::Backend
