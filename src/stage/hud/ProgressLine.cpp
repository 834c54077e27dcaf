#include "stage/hud/ProgressLine.h"

#include "base/Math.h"
#include "core/L.h"
#include "stage/kit/Draw.h"
#include "stage/scene/StageLayout.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

using StageLayout::HudHeight;
using StageLayout::HudPadding;

constexpr float FieldFontSize = 16;
constexpr float FieldWidth = 200;
constexpr float RaidFontSize = 12;
constexpr float RaidMinFontSize = 8;

} // namespace

ProgressLine::ProgressLine(Engine::Node& layer)
    : _label(Draw::CreateLine("Level", layer, FieldFontSize, 0, Engine::Align::Left)) {
    // The box counter follows the end of the text wherever that is, so the text is never cut.
    _label.SetOverflow(Engine::Overflow::Show);
    _label.SetHalo(UiFactory::Paper); // The greater skills reach up behind it.
}

void ProgressLine::Tick(const Core::Adventure& adventure, const RaidFight& raid, Engine::Vec2 stageSize) {
    if (raid.IsOn()) {
        UiFactory::Place(_label, HudPadding, stageSize.Y - HudHeight, stageSize.X - 2 * HudPadding, HudHeight);
        ShowRaid(raid);
    } else {
        UiFactory::Place(_label, HudPadding, stageSize.Y - HudHeight, FieldWidth, HudHeight);
        ShowField(FieldNumbers::Of(adventure));
    }
}

float ProgressLine::End() const {
    return _label.Bounds().X + _label.PreferredWidth();
}

void ProgressLine::ShowField(const FieldNumbers& numbers) {
    if (const auto* shown = std::get_if<FieldNumbers>(&_shown); shown && *shown == numbers) {
        return;
    }
    _shown = numbers;
    _label.SetFontSize(FieldFontSize);
    _label.SetMinFontSize(0);
    _label.SetText(numbers.Text());
}

void ProgressLine::ShowRaid(const RaidFight& raid) {
    const int seconds = Base::RoundUp<int>(raid.Raid->JobTimeLeft());
    const auto* shown = std::get_if<RaidNumbers>(&_shown);
    if (shown && shown->JobName == raid.JobName && shown->Seconds == seconds && shown->Damage == raid.Damage()) {
        return;
    }
    _shown = RaidNumbers{raid.JobName, seconds, raid.Damage()};
    _label.SetFontSize(RaidFontSize);
    _label.SetMinFontSize(RaidMinFontSize);
    _label.SetText(L::F("레이드  {0} {1}초  피해 {2}", raid.JobName, seconds, RaidFight::DamageText(raid.Damage())));
}

ProgressLine::FieldNumbers ProgressLine::FieldNumbers::Of(const Core::Adventure& adventure) {
    const Core::AdventureState& state = adventure.State();
    FieldNumbers numbers{.Level = std::max(1, state.Level()),
                         .Stage = state.Stage,
                         .BossActive = state.BossActive,
                         .AutoBoss = state.AutoBoss};
    if (state.BossActive) {
        numbers.BossIsTimed = state.BossTimeLeft > 0;
        numbers.BossLeft = numbers.BossIsTimed ? Base::RoundUp<int>(state.BossTimeLeft) : state.BossAttacksLeft;
    } else {
        numbers.FieldKills = state.FieldKills;
        numbers.KillsPerBoss = adventure.FieldKillsPerBoss();
    }
    return numbers;
}

std::string ProgressLine::FieldNumbers::Text() const {
    return Base::Format("Lv {0}  {1}{2}{3}", Level, L::T("스테이지 "), Stage, BossText());
}

std::string ProgressLine::FieldNumbers::BossText() const {
    if (BossActive && BossLeft <= 0) {
        return L::T(" 보스");
    }
    if (BossActive) {
        return L::T(" 보스 ") + std::to_string(BossLeft) + (BossIsTimed ? L::T("초") : "");
    }
    if (!AutoBoss) {
        return L::T(" (보스 끔)");
    }
    return KillsPerBoss > 0 ? Base::Format(" ({0}/{1})", FieldKills, KillsPerBoss) : "";
}

} // namespace Noruk::Game
