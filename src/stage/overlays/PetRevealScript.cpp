#include "stage/overlays/PetRevealScript.h"

#include "stage/kit/Timeline.h"
#include "ui/PanelUi.h"

namespace Noruk::Game {

PetRevealScript PetRevealScript::For(const PetRollResult& result) {
    const bool rare = result.Pet->Grade >= Core::WeaponGrade::Rare;
    const bool reachesCap = result.LeveledUp() && result.IsMaxed();
    const float revealAt = rare ? 1.02F : 0.78F;
    const float levelUpHold = reachesCap ? 3.65F : 3.2F;
    return {.RevealAt = revealAt,
            .Seconds = revealAt + (result.LeveledUp() ? levelUpHold : 2.55F),
            .LevelsUp = result.LeveledUp(),
            .ReachesCap = reachesCap,
            .RevealColor = rare ? PanelUi::GradeColor(result.Pet->Grade) : PanelUi::Success,
            .LevelColor = result.IsMaxed() ? PanelUi::Accent : PanelUi::Success};
}

PetRevealScript::Moment PetRevealScript::At(float age) const {
    constexpr float ChargedPause = 0.12F;
    const float t = age - RevealAt;
    return {.Age = age,
            .SinceReveal = t,
            .Summon = Timeline::Ramp(age, 0, RevealAt - ChargedPause),
            .Count = Timeline::Settle(t, CountAt, PopAt - CountAt),
            .Pop = LevelsUp && t >= PopAt ? 1 - Timeline::Ramp(t, PopAt, ReachesCap ? 0.65F : 0.4F) : 0};
}

} // namespace Noruk::Game
