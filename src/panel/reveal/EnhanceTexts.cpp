#include "panel/reveal/EnhanceTexts.h"

#include "panel/kit/PanelText.h"

#include <cmath>

namespace Noruk::Game {
namespace {

constexpr float SideMargin = 8;
constexpr float LevelHeight = 45;
constexpr float LevelTop = 130;

Engine::Label& AddLine(Engine::Node& card, std::string name, float top, float height, float size,
                       Engine::Color color = PanelUi::Text, float minSize = 9) {
    return AddLabel(card, std::move(name),
                    {.At = Spot::Row(SideMargin, SideMargin, top, height),
                     .Size = size,
                     .Color = color,
                     .Align = Engine::Align::Center,
                     .MinSize = minSize});
}

std::string Plus(int level) {
    return "+" + std::to_string(level);
}

/// Whole sizes, so that the pop needs only a few sets of glyphs.
float LevelSize(const EnhanceMoment& moment) {
    if (moment.Succeeded()) {
        return std::round(38 + (moment.Maxed ? 12.0F : 8.0F) * moment.Impact);
    }
    return moment.Failed() ? 28 : 30;
}

} // namespace

EnhanceTexts::EnhanceTexts(Engine::Node& card)
    : _name(AddLine(card, "Name", 2, 21, 16)),
      _chance(AddLine(card, "Chance", 25, 15, 10)),
      _level(AddLine(card, "Level", LevelTop, LevelHeight, 38, PanelUi::Text, 24)),
      _verdict(AddLine(card, "Verdict", 175, 22, 17)),
      _detail(AddLine(card, "Detail", 200, 16, 10, PanelUi::Muted)) {}

void EnhanceTexts::Begin(const Core::EnhanceResult& result) {
    _name.SetText(result.Weapon->Name);
    _chance.SetText(Plus(result.Before + 1) + L::T(" 도전   성공 ") + ShortPercent(result.Chance));
    _written.Forget();
}

void EnhanceTexts::Show(const Core::EnhanceResult& result, const EnhanceMoment& moment) {
    if (const Beat beat = BeatAt(moment); _written.Update(beat)) {
        Write(result, beat);
    }
    const float hop = moment.Succeeded() ? std::floor(8 * moment.Impact) : 0;
    Spot::Row(SideMargin, SideMargin, LevelTop - hop, LevelHeight).ApplyTo(_level);
    _level.SetFontSize(LevelSize(moment));
}

EnhanceTexts::Beat EnhanceTexts::BeatAt(const EnhanceMoment& moment) {
    if (moment.Succeeded()) {
        return moment.Maxed ? Beat::Maxed : Beat::Success;
    }
    if (moment.Failed()) {
        return Beat::Failure;
    }
    if (moment.Charge >= 1) {
        return Beat::Waiting;
    }
    return moment.Charge > 0.66F ? Beat::Pleading : Beat::Charging;
}

void EnhanceTexts::Write(const Core::EnhanceResult& result, Beat beat) {
    const auto say = [this](Engine::Color color, std::string_view level, std::string_view verdict,
                            std::string_view detail) {
        _level.SetColor(color);
        _level.SetText(level);
        _verdict.SetColor(color);
        _verdict.SetText(verdict);
        _detail.SetText(detail);
    };
    const auto wait = [&](std::string_view verdict) {
        say(PanelUi::Text, Plus(result.Before), verdict, L::T("여분 1개 사용"));
    };
    const std::string after = Plus(result.After);
    switch (beat) {
    case Beat::Charging: wait(L::T("강화 중")); break;
    case Beat::Pleading: wait(L::T("제발!")); break;
    case Beat::Waiting: wait(L::T("판정 대기")); break;
    case Beat::Failure: say(PanelUi::Muted, after + L::T(" 유지"), L::T("강화 실패"), L::T("여분 1개 소모")); break;
    case Beat::Success:
        say(PanelUi::Accent, after, L::T("강화 성공!"), L::F("+{0}에서 +{1}", result.Before, result.After));
        break;
    case Beat::Maxed: say(PanelUi::Accent, after, L::T("최대 강화!"), L::T("전설의 완성")); break;
    }
}

} // namespace Noruk::Game
