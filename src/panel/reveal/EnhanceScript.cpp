#include "panel/reveal/EnhanceScript.h"

#include "stage/kit/Timeline.h"

namespace Noruk::Game {
namespace {

constexpr float StillSeconds = 0.32F;
constexpr float ImpactSeconds = 0.32F;

} // namespace

float EnhanceScript::RevealAt() const {
    return Result.Chance >= 1 ? 1.65F : 2.65F + 0.08F * static_cast<float>(Result.Before + 1);
}

float EnhanceScript::Duration() const {
    if (!Result.Success) {
        return RevealAt() + 2.25F;
    }
    return RevealAt() + (Result.Maxed ? 3.3F : 2.65F);
}

EnhanceMoment EnhanceScript::At(float age) const {
    using Timeline::Ramp;
    EnhanceMoment moment{
        .Age = age, .SinceReveal = age - RevealAt(), .Charge = Ramp(age, 0, RevealAt() - StillSeconds)};
    if (moment.Charge < 1) {
        moment.Throb = std::pow(std::max(0.0F, std::sin(6 * std::numbers::pi_v<float> * moment.Charge)), 6.0F);
    }
    if (moment.SinceReveal < 0) {
        return moment;
    }
    moment.Now = Result.Success ? EnhanceMoment::Phase::Success : EnhanceMoment::Phase::Failure;
    moment.Maxed = Result.Success && Result.Maxed;
    moment.Impact = 1 - Ramp(moment.SinceReveal, 0, ImpactSeconds);
    if (moment.Maxed && moment.SinceReveal >= EnhanceMoment::EncoreAt) {
        moment.Encore = 1 - Ramp(moment.SinceReveal, EnhanceMoment::EncoreAt, EnhanceMoment::EncoreAt);
    }
    return moment;
}

} // namespace Noruk::Game
