#include "stage/overlays/PetRevealTexts.h"

#include "core/L.h"
#include "session/PetName.h"
#include "session/WidgetMenu.h"
#include "stage/kit/Timeline.h"
#include "ui/PanelUi.h"

#include <cmath>

namespace Noruk::Game {
namespace {

constexpr float Left = 98;
constexpr float SlidePixels = 7;
constexpr float RightGap = 10;
constexpr float MinFontSize = 9;
constexpr float BarHeight = 3;
constexpr Engine::Rect UnderPet{8, 1, 80, 13};

Engine::Label& CreateText(std::string name, Engine::Node& card, float fontSize, float minFontSize) {
    return Draw::CreateLine(std::move(name), card, fontSize, minFontSize, Engine::Align::Left);
}

} // namespace

PetRevealTexts::PetRevealTexts(Engine::Node& card)
    : _grade(CreateText("Grade", card, 11, 0)),
      _name(CreateText("Name", card, 19, 14)),
      _detail(CreateText("Detail", card, 12, MinFontSize)),
      _equipped(CreateText("Equipped", card, 10, MinFontSize)),
      _levelTrack(Draw::CreateHidden("LevelTrack", card)),
      _levelFill(Draw::CreateHidden("LevelFill", _levelTrack)),
      _level(CreateText("Level", card, 14, MinFontSize)),
      _effect(CreateText("Effect", card, 12, MinFontSize)) {}

void PetRevealTexts::Write(const PetRollResult& result) {
    _result = result;
    _grade.SetText(result.GradeName + "  " + Verdict());
    _name.SetText(PetName(result.Pet->Id));
    _detail.SetText(Detail());
    if (result.Equipped) {
        _equipped.SetText(IsStored() ? L::T("동행 시작") : L::T("동행 중"));
    } else {
        _equipped.SetText(L::T("도감 등록"));
    }
    WriteCount(0);
}

void PetRevealTexts::Tick(const PetRevealScript& script, const PetRevealScript::Moment& moment, float cardWidth) {
    const float alpha = Timeline::Settle(moment.SinceReveal, 0.42F, 0.2F);
    const float x = Left + SlidePixels * (1 - alpha);
    const CardTextColumn column{.X = x, .Width = cardWidth - x - RightGap, .Alpha = alpha};

    if (script.LevelsUp && moment.Count != _writtenCount) {
        WriteCount(moment.Count);
    }
    if (IsStored()) {
        ShowStored(column, script);
    } else {
        ShowLevelled(column, script, moment);
    }
}

std::string PetRevealTexts::Verdict() const {
    if (_result.IsNew()) {
        return L::T("새 펫");
    }
    if (_result.LeveledUp()) {
        return L::T("레벨 업!");
    }
    return _result.IsMaxed() ? L::T("최대 레벨") : L::T("중복");
}

std::string PetRevealTexts::Detail() const {
    if (_result.IsNew()) {
        return L::T("새 펫 획득");
    }
    if (IsStored()) {
        return L::T("보관 ×") + std::to_string(_result.Copies);
    }
    if (_result.LeveledUp() && _result.Pet->Effect != Core::PetEffect::None) {
        return WidgetMenu::PetEffectText(_result.Pet->Effect, _result.EffectBefore);
    }
    return L::T("효과 유지");
}

void PetRevealTexts::WriteCount(float count) {
    _writtenCount = count;
    const bool counted = _result.LeveledUp() && count >= 1;

    std::string level = "Lv " + std::to_string(LevelBefore());
    if (counted) {
        level += " → " + std::to_string(_result.Level);
    }
    if (_result.MaxLevel > 0) {
        level += " /" + std::to_string(_result.MaxLevel);
    }
    _level.SetText(level);

    const Core::PetEffect effect = _result.Pet->Effect;
    const double value = std::lerp(_result.EffectBefore, _result.EffectAfter, _result.LeveledUp() ? count : 1.0);
    _effect.SetText(effect == Core::PetEffect::None ? "" : WidgetMenu::PetEffectText(effect, value));

    if (counted && _result.IsMaxed()) {
        _grade.SetText(_result.GradeName + L::T("  최대 레벨"));
    }
}

void PetRevealTexts::ShowStored(const CardTextColumn& column, const PetRevealScript& script) {
    column.Show(_grade, 73, 17, script.RevealColor);
    column.Show(_name, 47, 25, PanelUi::Text);
    column.Show(_detail, 27, 18, PanelUi::Muted);
    column.Show(_equipped, 10, 16, PanelUi::Muted);
    _level.SetScale(1);
    _level.SetActive(false);
    _effect.SetActive(false);
    _levelTrack.SetActive(false);
}

void PetRevealTexts::ShowLevelled(const CardTextColumn& column, const PetRevealScript& script,
                                  const PetRevealScript::Moment& moment) {
    column.Show(_grade, 82, 16, _result.IsMaxed() ? script.LevelColor : script.RevealColor);
    column.Show(_name, 59, 23, PanelUi::Text);
    column.Show(_level, 40, 18, script.LevelColor);
    column.Show(_detail, 18, 15, PanelUi::Muted);
    column.Show(_effect, 2, 17, script.LevelColor);
    _level.SetScale(1 + moment.Pop * (_result.IsMaxed() ? 0.12F : 0.07F));
    Draw::Show(_equipped, UnderPet, (_result.Equipped ? PanelUi::Success : PanelUi::Muted).WithAlpha(column.Alpha));

    if (_result.MaxLevel <= 0) {
        _levelTrack.SetActive(false);
        return;
    }
    const float level = std::lerp(static_cast<float>(LevelBefore()), static_cast<float>(_result.Level), moment.Count);
    const float filled = std::nearbyint(column.Width * Easing::Clamp01(level / static_cast<float>(_result.MaxLevel)));
    column.Show(_levelTrack, 35, BarHeight, PanelUi::Border);
    Draw::Show(_levelFill, {0, 0, filled, BarHeight}, script.LevelColor.WithAlpha(column.Alpha));
}

} // namespace Noruk::Game
