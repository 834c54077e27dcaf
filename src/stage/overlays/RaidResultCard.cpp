#include "stage/overlays/RaidResultCard.h"

#include "core/IdLookup.h"
#include "stage/kit/Draw.h"
#include "stage/scene/RaidFight.h"
#include "ui/Easing.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr Engine::Vec2 MaxSize{320, 104};
constexpr Engine::Vec2 MinGaps{8, 4};
constexpr float TextInset = 4;
constexpr float ColumnInset = 8;
constexpr float ColumnGap = 4;

Engine::Label& CreateText(std::string name, Engine::Node& card, float fontSize) {
    return Draw::CreateLine(std::move(name), card, fontSize, 8, Engine::Align::Center);
}

std::string NameOfJob(const std::string& id, std::span<const Core::JobInfo> jobs) {
    const Core::JobInfo* job = Core::FindById(jobs, id);
    return job ? job->Name : id;
}

} // namespace

Engine::Color RaidJobColor(int index) {
    switch (index) {
    case 0: return UiFactory::Red;
    case 1: return UiFactory::Water;
    default: return UiFactory::Dark;
    }
}

RaidResultCard::RaidResultCard(Engine::Node& parent)
    : _frame("Result", parent, UiFactory::Gold),
      _title(CreateText("Title", _frame.Root, 13)),
      _score(CreateText("Score", _frame.Root, 20)),
      _gold(CreateText("Gold", _frame.Root, 12)),
      _columns{CreateColumn(0), CreateColumn(1), CreateColumn(2)} {
    _gold.SetColor(UiFactory::Gold);
}

void RaidResultCard::Write(const Core::Raid& raid, std::span<const Core::JobInfo> jobs, std::int64_t gold,
                           bool newBest) {
    const std::int64_t total = raid.TotalDamage();
    _title.SetText(newBest ? L::T("레이드 완료  최고 기록!") : L::T("레이드 완료"));
    _title.SetColor(newBest ? UiFactory::Gold : UiFactory::Ink);
    _score.SetText(L::T("피해 ") + Base::Grouped(total));
    _gold.SetText("+" + Base::Grouped(gold) + L::T(" 골드"));

    for (int i = 0; i < std::ssize(_columns); ++i) {
        Column& column = _columns[i];
        const bool fought = i < std::ssize(raid.Jobs());
        column.Job.SetText(fought ? NameOfJob(raid.Jobs()[i], jobs) : "");
        column.Damage.SetText(fought ? RaidFight::DamageText(raid.DamageOf(i)) : "");
        column.Share = total > 0 ? static_cast<float>(raid.DamageOf(i)) / static_cast<float>(total) : 0;
    }
}

void RaidResultCard::Show(Engine::Vec2 area, float lift, float alpha) {
    const Engine::Vec2 size{std::min(area.X - MinGaps.X, MaxSize.X), std::min(area.Y - MinGaps.Y, MaxSize.Y)};
    _frame.Root.SetActive(alpha > 0);
    _frame.Root.SetGroupAlpha(alpha);
    UiFactory::Place(_frame.Root, Draw::Around(area / 2 + Engine::Vec2{0, lift}, size));

    const float textWidth = size.X - 2 * TextInset;
    UiFactory::Place(_title, TextInset, size.Y - 21, textWidth, 16);
    UiFactory::Place(_score, TextInset, size.Y - 45, textWidth, 23);
    UiFactory::Place(_gold, TextInset, size.Y - 62, textWidth, 15);

    const float pitch = (size.X - 2 * ColumnInset) / static_cast<float>(_columns.size());
    const float width = pitch - ColumnGap;
    for (float x = ColumnInset; const Column& column : _columns) {
        UiFactory::Place(column.Job, x, 24, width, 12);
        UiFactory::Place(column.Damage, x, 12, width, 12);
        UiFactory::Place(column.BarBack, x, 7, width, 3);
        UiFactory::Place(column.Bar, x, 7, width * Easing::Clamp01(column.Share), 3);
        x += pitch;
    }
}

RaidResultCard::Column RaidResultCard::CreateColumn(int index) const {
    const std::string number = std::to_string(index);
    const Column column{.Job = CreateText("Job" + number, _frame.Root, 10),
                        .Damage = CreateText("Damage" + number, _frame.Root, 10),
                        .BarBack = UiFactory::CreateImage("BarBack" + number, _frame.Root, UiFactory::PaperLine),
                        .Bar = UiFactory::CreateImage("Bar" + number, _frame.Root, RaidJobColor(index))};
    column.Job.SetColor(RaidJobColor(index));
    return column;
}

} // namespace Noruk::Game
