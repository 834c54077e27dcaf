#include "panel/pages/stage/PanelRaidView.h"

#include "base/Math.h"
#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"
#include "stage/scene/MonsterSheets.h"
#include "ui/SheetLibrary.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr float Inset = 2;
constexpr float PortraitSize = 64;
constexpr float BesidePortrait = 72;

struct Line {
    float Left;
    float Top;
    float Height;
    float Size;
    Engine::Color Color;
};

constexpr Line CaptionLine{BesidePortrait, 2, 16, 11, PanelUi::Muted};
constexpr Line NameLine{BesidePortrait, 18, 20, 14, PanelUi::Text};
constexpr Line HpLine{BesidePortrait, 40, 16, 11, PanelUi::Muted};
constexpr Line RecordLine{Inset, 72, 16, 11, PanelUi::Text};
constexpr Line RulesLine{Inset, 88, 16, 11, PanelUi::Muted};
constexpr Line EntriesLine{Inset, 106, 18, 12, PanelUi::Muted};

Engine::Label& AddLine(Engine::Node& parent, std::string name, const Line& line) {
    return AddLabel(parent, std::move(name),
                    {.At = Spot::Row(line.Left, Inset, line.Top, line.Height),
                     .Size = line.Size,
                     .Color = line.Color,
                     .MinSize = SmallestFontSize});
}

std::string Gold(std::int64_t amount) {
    return Base::Grouped(amount) + L::T(" 골드");
}

std::string RulesText(const RaidStatus& status) {
    return L::F("{0}직업 교대, 직업당 {1}초, 반격 없음", status.JobCount,
                Base::FormatNumber(status.SecondsPerJob, "0.#"));
}

std::string StartTooltip(const RaidStatus& status) {
    std::string text = RulesText(status) + L::T("\n보상 피해 ÷ 보스 체력 × ") + Gold(status.GoldPerBossHp);
    if (status.GoldMaxBossHp > 0) {
        const double most = status.GoldMaxBossHp * static_cast<double>(status.GoldPerBossHp);
        text += L::T(" (최대 ") + ShortNumber(Base::SaturatingCast<std::int64_t>(most)) + ")";
    }
    return text + L::T("\n중도 종료 시 기록 없음");
}

double Progress(const RaidStatus& status) {
    const double total = status.SecondsPerJob * std::max(1, status.JobCount);
    const double fought =
        status.SecondsPerJob * status.JobIndex + std::max(0.0, status.SecondsPerJob - status.JobTimeLeft);
    return total > 0 ? fought / total : 0;
}

} // namespace

PanelRaidView::PanelRaidView(Engine::Node& page, float top, const PanelContext& context)
    : _sheets(context.Sheets),
      _root(AddLayer(page, "Raid", Spot::Inset(0, top, 0, 0))),
      _portrait(AddIcon(_root, "Portrait", Spot::TopLeft(Inset, Inset, PortraitSize, PortraitSize))),
      _name(AddLine(_root, "Name", NameLine)),
      _hp(AddLine(_root, "Hp", HpLine)),
      _record(AddLine(_root, "Record", RecordLine)),
      _rules(AddLine(_root, "Rules", RulesLine)),
      _entries(AddLine(_root, "Entries", EntriesLine)),
      _bar(_root, "Bar", Spot::Row(Inset, Inset, 140, 5), PanelUi::Accent, 1),
      _start(context.Buttons.Add(_root, "Start",
                                 {.At = Spot::Row(0, 0, 150, 32),
                                  .Kind = UiButton::Kind::Primary,
                                  .Size = 13,
                                  .OnClick = context.Command(WidgetMenu::StartRaid)})) {
    AddLine(_root, "Caption", CaptionLine).SetText(L::T("오늘의 레이드 보스"));
    SetStatus({});
}

void PanelRaidView::SetStatus(const RaidStatus& status) {
    if (_drawnBoss.Update(status.Boss)) {
        DrawBoss(status.Boss);
    }
    if (_drawnFacts.Update(status.BossHp, status.GoldPerBossHp, status.Best, status.Last, status.Runs,
                           status.JobCount)) {
        DrawFacts(status);
    }
    _bar.Rect().SetActive(status.Active);
    if (status.Active) {
        const int secondsLeft = Base::RoundUp<int>(status.JobTimeLeft);
        if (_drawnRun.Update(status.JobName, secondsLeft, status.Damage, status.GoldPreview)) {
            _drawnOffer.Forget();
            DrawRun(status, secondsLeft);
        }
    } else if (_drawnOffer.Update(status.DailyEntries, status.EntriesLeft, status.GoldPerBossHp)) {
        _drawnRun.Forget();
        DrawOffer(status);
    }
}

void PanelRaidView::DrawBoss(const Core::MonsterInfo* boss) {
    const std::string sheet = boss ? MonsterSheets::PathOf(*boss) : "";
    if (sheet != _portraitSheet) {
        _sheets.Release(std::exchange(_portraitSheet, sheet));
    }
    _portrait.SetSprite(boss ? _sheets.GetSheet(sheet)[0] : Engine::Sprite());
    _name.SetText(boss ? boss->Name : "—");
}

void PanelRaidView::DrawFacts(const RaidStatus& status) {
    _hp.SetText(status.BossHp < 1
                    ? L::T("보상 없음")
                    : L::T("체력 ") + ShortNumber(status.BossHp) + L::T("  체력 1배당 ") + Gold(status.GoldPerBossHp));
    _record.SetText(status.Runs < 1 ? L::T("기록 없음")
                                    : L::F("최고 {0}  지난 {1}  {2}판", ShortNumber(status.Best),
                                           ShortNumber(status.Last), status.Runs));
    _rules.SetText(RulesText(status));
}

void PanelRaidView::DrawRun(const RaidStatus& status, int secondsLeft) {
    _entries.SetText(L::T("진행 중  현재 +") + Gold(status.GoldPreview));
    _entries.SetColor(PanelUi::Success);
    _bar.SetFraction(Progress(status));
    _start.SetLabel(L::F("{0} {1}초  피해 {2}", status.JobName, secondsLeft, Base::Grouped(status.Damage)));
    _start.SetTooltip(L::T("레이드 진행 중"));
    _start.SetInteractable(false);
}

void PanelRaidView::DrawOffer(const RaidStatus& status) {
    const bool canStart = status.DailyEntries > 0 && status.EntriesLeft > 0;
    const std::string left = Base::Format("{0}/{1}", status.EntriesLeft, status.DailyEntries);
    _entries.SetColor(canStart ? PanelUi::Accent : PanelUi::Muted);
    _start.SetInteractable(canStart);
    if (canStart) {
        _entries.SetText(L::T("오늘 남은 도전 ") + left);
        _start.SetLabel(L::T("레이드 시작 (") + left + ")");
        _start.SetTooltip(StartTooltip(status));
    } else if (status.DailyEntries > 0) {
        _entries.SetText(L::T("오늘 남은 도전 ") + left + L::T("  자정 초기화"));
        _start.SetLabel(L::F("오늘 종료  자정 {0}회", status.DailyEntries));
        _start.SetTooltip(L::F("하루 {0}회, 자정 초기화", status.DailyEntries));
    } else {
        _entries.SetText(L::T("레이드 없음"));
        _start.SetLabel(L::T("레이드 없음"));
        _start.SetTooltip({});
    }
}

} // namespace Noruk::Game
