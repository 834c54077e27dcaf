#include "session/WidgetMenu.h"

#include "base/Format.h"
#include "core/L.h"

namespace Noruk::Game::WidgetMenu {

std::string Percent(double chance) {
    return Base::FormatNumber(chance * 100, "0.00") + "%";
}

std::string PetEffectText(Core::PetEffect effect, double value) {
    using enum Core::PetEffect;
    const std::string share = Base::FormatNumber(value * 100, "0.#") + "%";
    switch (effect) {
    case KillGold: return L::T("처치 골드 +") + share;
    case Attack: return L::T("공격력 +") + share;
    case Exp: return L::T("경험치 +") + share;
    case DropRate: return L::T("상자 드롭률 +") + share;
    case IdleSpeed: return L::T("Noruk 속도 +") + share;
    case Steps: return L::F("몬스터 사이 -{0}걸음", Base::FormatNumber(value, "0.#"));
    case BossDamage: return L::T("보스 피해 +") + share;
    case SkillDamage: return L::T("기술 피해 +") + share;
    case CounterLoss: return L::T("반격 골드 손실 -") + share;
    case BossTime: return L::F("보스 시간 +{0}초", Base::FormatNumber(value, "0.#"));
    case None: break;
    }
    return L::T("효과 없음");
}

} // namespace Noruk::Game::WidgetMenu
