#include "panel/ResultText.h"

#include "core/L.h"
#include "session/PetName.h"

namespace Noruk::Game {

std::string ResultText(const Core::EnhanceResult& result) {
    const std::string weapon = Base::Format("{0} +{1}", result.Weapon->Name, result.After);
    return result.Success ? L::T("강화 성공! ") + weapon : L::T("강화 실패  ") + weapon + L::T(" 유지");
}

std::string ResultText(const Core::FusionResult& result) {
    return result.IsNew() ? L::T("합성 성공! 새 무기 ") + result.Weapon->Name
                          : L::T("합성 성공  ") + Base::Format("{0} ×{1}", result.Weapon->Name, result.Copies);
}

std::string ResultText(const Core::HatchResult& result, bool deployed) {
    return result.IsNew() ? L::T("부화! 새 전투펫 ") + result.Pet->Name + (deployed ? L::T("  출전") : "")
                          : L::T("부화  ") + Base::Format("{0} Lv.{1}", result.Pet->Name, result.Level);
}

std::string ResultText(const PetRollResult& result) {
    const std::string name = PetName(result.Pet->Id);
    if (result.IsNew()) {
        return L::T("새 펫! ") + Base::Format("{0} ({1})", name, result.GradeName);
    }
    const std::string pet = Base::Format("{0} Lv.{1}", name, result.Level);
    if (!result.LeveledUp()) {
        return pet + L::T("  이미 최대");
    }
    return pet + (result.IsMaxed() ? L::T("  최대") : "");
}

} // namespace Noruk::Game
