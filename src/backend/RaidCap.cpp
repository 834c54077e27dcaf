#include "backend/RaidCap.h"

#include "backend/StageBoard.h"
#include "base/Math.h"

#include <algorithm>

namespace Noruk::Backend {

std::int64_t RaidCap::At(std::int64_t heldStage, std::int64_t ageSeconds) const {
    const std::int64_t byAge = _frontier->DealtBy(Base::SaturatingAdd(ageSeconds, StageBoard::SlackSeconds));
    return Base::RoundUp(static_cast<double>(std::min(_frontier->RaidAt(heldStage), byAge)) * Margin);
}

} // namespace Noruk::Backend
