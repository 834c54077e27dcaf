#include "panel/pages/weapon/WeaponHeading.h"

#include "base/Text.h"
#include "core/L.h"
#include "panel/kit/Elements.h"
#include "panel/kit/WeaponLook.h"
#include "panel/pages/weapon/WeaponText.h"
#include "session/WidgetMenu.h"
#include "ui/Markup.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float Height = 24;
constexpr float ChipGap = 4;
constexpr float ChipMargin = 2;
/// What the owned-only switch takes of the row.
constexpr float SwitchRoom = 58;

/// A generous guess, which is all that choosing a form needs.
float RoughWidth(std::string_view text) {
    constexpr char32_t FirstWideLetter = 0x1100;
    float width = 0;
    for (const char32_t letter : Base::ToUtf32(text)) {
        width += letter < FirstWideLetter ? 6 : 12;
    }
    return width;
}

} // namespace

WeaponHeading::WeaponHeading(Engine::Node& page, const PanelContext& context, const WeaponModel& model,
                             std::function<void()> showEquipped)
    : _context(context),
      _model(model),
      _showEquipped(std::move(showEquipped)),
      _equipped(context.Buttons.Add(page, "EquipmentHome",
                                    {.At = Spot::Row(0, 82, 0, Height),
                                     .Kind = UiButton::Kind::Flat,
                                     .Label = L::T("장착 무기"),
                                     .OnClick = _showEquipped})),
      _equippedIcon(AddIcon(_equipped.Rect(), "Icon", Spot::TopLeft(0, 0, Height, Height))),
      _jobs(page, context.Buttons) {
    _equipped.SetHint(L::T("장착 무기로"));
    _equipped.LabelNode().SetAlignment(Engine::Align::Left);
    _equipped.LabelNode().SetMargins({.Left = Height + 2});
}

void WeaponHeading::AddJobChips() {
    _equipped.Rect().SetActive(false);
    for (int i = 0; i < std::ssize(_model.Jobs); ++i) {
        const UiButton& chip = _jobs.Add({.Name = "Job" + std::to_string(i), .OnClick = [this, i] { ChooseJob(i); }});
        chip.LabelNode().SetMargins({.Left = ChipMargin, .Right = ChipMargin});
    }
    _jobs.Spread(0, Height, ChipGap, SwitchRoom);
}

void WeaponHeading::ChooseJob(int index) const {
    if (_model.Jobs[index].Id == _model.JobFilter()) {
        _showEquipped();
    } else {
        _context.Events.CommandRequested.Raise(WidgetMenu::JobBase + index);
    }
}

void WeaponHeading::Draw() {
    if (_model.HasJobs()) {
        DrawJobs();
    } else if (_model.Equipped) {
        DrawEquipped(*_model.Equipped);
    }
}

WeaponHeading::LevelForm WeaponHeading::SharedLevelForm() const {
    LevelForm form = LevelForm::Full;
    for (int i = 0; i < _jobs.Count(); ++i) {
        const Core::JobInfo& job = _model.Jobs[i];
        const float spare = std::floor(_jobs[i].Rect().Width()) - 2 * ChipMargin -
                            RoughWidth(Base::Format("{0} {1}", job.Name, _model.JobLevel(job.Id)));
        if (spare < RoughWidth("Lv.")) {
            form = std::min(form, spare >= 0 ? LevelForm::Number : LevelForm::None);
        }
    }
    return form;
}

void WeaponHeading::DrawJobs() {
    const LevelForm form = SharedLevelForm();
    for (int i = 0; i < _jobs.Count(); ++i) {
        const Core::JobInfo& job = _model.Jobs[i];
        const std::string level = std::to_string(_model.JobLevel(job.Id));
        const std::string title = job.Name + " Lv." + level;
        UiButton& chip = _jobs[i];
        chip.SetSelected(job.Id == _model.JobFilter());
        chip.SetLabel(form == LevelForm::None
                          ? job.Name
                          : job.Name + " " + Markup::Size(10, form == LevelForm::Full ? "Lv." + level : level));
        chip.SetHint(chip.Selected() ? title + L::T("  현재 직업") : title);
        chip.SetTooltip(
            title + L::T("\n도감 ") +
            Base::Format("{0} / {1}", _model.Codex->RegisteredCount(job.Id), _model.Codex->TotalCount(job.Id)));
    }
}

void WeaponHeading::DrawEquipped(const Core::WeaponInfo& weapon) {
    const auto& all = _model.Book.All();
    const auto owned = std::ranges::count_if(all, [this](const auto& other) { return _model.Book.Owns(other); });
    _equipped.SetLabel(L::T("장착  ") + weapon.Name + EnhanceSuffix(_model, weapon));
    _equipped.SetTooltip(weapon.Name + "\n" + L::F("수집 {0} / {1}", owned, all.size()));
    _equippedIcon.SetSprite(WeaponIcon(_context.Sheets, weapon));
}

} // namespace Noruk::Game
