#include "backend/RaidCap.h"

#include "base/Math.h"

namespace Noruk::Backend {

std::int64_t RaidCap::At(std::int64_t heldStage) const {
    return Base::RoundUp(static_cast<double>(_frontier->RaidAt(heldStage)) * Margin);
}

} // namespace Noruk::Backend
