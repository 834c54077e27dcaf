#include "panel/pages/weapon/WeaponText.h"

#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"
#include "ui/PanelUi.h"

namespace Noruk::Game {

namespace {

std::string MasteryExpText(const Core::WeaponMastery& mastery, const Core::WeaponInfo& weapon) {
    if (mastery.IsMaxed(weapon)) {
        return L::T("  최대");
    }
    const Core::MasteryProgress progress = mastery.Progress(weapon);
    return L::T("  경험치 ") + Base::Format("{0:N0}/{1:N0}", progress.Into, progress.Span);
}

std::string MasteryShareText(double share, bool equipped) {
    if (share >= 1) {
        return L::T("  패시브");
    }
    if (equipped) {
        return L::T("  장착 효과");
    }
    return share > 0 ? Base::Format("  {0:0.#}", share * 100) + L::T("% 적용") : L::T("  장착 시 적용");
}

/// An effect that counts only in part also says what equipping would make of it.
std::string MasteryOptionLine(Core::PetEffect effect, double full, double share) {
    if (effect == Core::PetEffect::None) {
        return {};
    }
    const std::string fullText = WidgetMenu::PetEffectText(effect, full);
    if (share <= 0 || share >= 1) {
        return "\n" + fullText;
    }
    const std::size_t blank = fullText.rfind(' ');
    const std::string amount = blank == std::string::npos ? fullText : fullText.substr(blank + 1);
    return "\n" + WidgetMenu::PetEffectText(effect, share * full) + L::T(" (장착 시 ") + amount + ")";
}

std::string MasteryLines(const WeaponModel& model, const Core::WeaponInfo& weapon) {
    if (!model.Mastery || model.Mastery->MaxLevel() <= 0 || weapon.MasteryEffect == Core::PetEffect::None) {
        return {};
    }
    const Core::WeaponMastery& mastery = *model.Mastery;
    const int level = mastery.LevelOf(weapon);
    std::string text =
        L::T("\n숙련도 ") + Base::Format("{0}/{1}", level, mastery.MaxLevel()) + MasteryExpText(mastery, weapon);
    if (level > 0) {
        const bool equipped = &weapon == model.Equipped;
        const double share = equipped ? 1 : model.MasteryShare;
        const double scale = mastery.Scale(weapon);
        text += MasteryShareText(model.MasteryShare, equipped);
        text += MasteryOptionLine(weapon.MasteryEffect, scale * weapon.MasteryValue, share);
        text += MasteryOptionLine(weapon.MasteryEffect2, scale * weapon.MasteryValue2, share);
    }
    return text;
}

} // namespace

std::string EnhanceSuffix(const WeaponModel& model, const Core::WeaponInfo& weapon) {
    const int level = model.EnhanceLevel(weapon);
    return level > 0 ? Base::Format(" +{0}", level) : "";
}

std::string AttackText(const WeaponModel& model, const Core::WeaponInfo& weapon) {
    const double attack = model.Enhance ? model.Enhance->AttackOf(weapon) : weapon.Attack;
    const std::string suffix = EnhanceSuffix(model, weapon);
    return L::T("공격력 +") + ShortPercent(attack) + (suffix.empty() ? "" : " " + suffix);
}

std::string WeaponTooltip(const WeaponModel& model, const Core::WeaponInfo& weapon) {
    std::string text = Markup::Color(PanelUi::GradeColor(weapon.Grade), weapon.Name + EnhanceSuffix(model, weapon));
    if (weapon.Attack > 0) {
        text += "\n" + AttackText(model, weapon);
    }
    text += MasteryLines(model, weapon);
    if (!model.Book.Owns(weapon)) {
        text += model.Gacha.Chance(weapon.Grade) > 0 ? L::T("\n미획득, 무기 상자") : L::T("\n미획득, 합성 전용");
    }
    return text;
}

} // namespace Noruk::Game
