#include "panel/pages/weapon/WeaponChips.h"

#include "core/L.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float Top = 28;
constexpr float Gap = 2;
constexpr float FontSize = 12;

// The chips are "all", each grade from the lowest, and the two tabs.
constexpr int GradeChips = 7;
constexpr int FusionChip = GradeChips;
constexpr int EnhanceChip = GradeChips + 1;

constexpr int ChipOf(std::optional<Core::WeaponGrade> grade) {
    return grade ? static_cast<int>(*grade) + 1 : 0;
}

std::optional<Core::WeaponGrade> GradeOf(int chip) {
    return chip == 0 ? std::nullopt : std::optional(static_cast<Core::WeaponGrade>(chip - 1));
}

} // namespace

WeaponChips::WeaponChips(Engine::Node& page, ButtonRegistry& buttons, const GradeHandler& onGrade,
                         const std::function<void(WeaponView)>& onView)
    : _chips(page, buttons) {
    const std::array<std::string, GradeChips> labels{
        L::Tc("short", "전체"), L::Tc("short", "기본"), L::Tc("short", "일반"), L::Tc("short", "고급"),
        L::Tc("short", "희귀"), L::Tc("short", "영웅"), L::Tc("short", "전설")};
    for (int chip = 0; chip < GradeChips; ++chip) {
        _chips.Add({.Name = "Grade" + std::to_string(chip), .Label = labels[chip], .OnClick = [onGrade, chip] {
                        onGrade(GradeOf(chip));
                    }});
    }
    const auto addTab = [&](std::string name, std::string label, WeaponView view) {
        const auto choose = [onView, view] { onView(view); };
        _chips.Add({.Name = std::move(name), .Label = std::move(label), .OnClick = choose}).Rect().SetActive(false);
    };
    addTab("Fusion", L::T("합성"), WeaponView::Fusion);
    addTab("Enhance", L::Tc("weapon", "강화"), WeaponView::Enhance);
}

UiButton& WeaponChips::AddFusionTab() {
    _chips[ChipOf(Core::WeaponGrade::Starter)].Rect().SetActive(false);
    _chips[FusionChip].Rect().SetActive(true);
    return _chips[FusionChip];
}

UiButton& WeaponChips::AddEnhanceTab() {
    _chips[EnhanceChip].Rect().SetActive(true);
    return _chips[EnhanceChip];
}

void WeaponChips::SetWidth(float width) {
    _chips.Spread(Top, ChipRow::ChipHeight, Gap);
    _chips.SetFontSize(FontSize);
    if (L::IsKorean()) {
        const float twoLetters = std::clamp(std::floor((width / GradeChips - 10) / 2), 8.0F, FontSize);
        for (int chip = 0; chip < GradeChips; ++chip) {
            _chips[chip].SetFontSize(twoLetters);
        }
    } else {
        const float columns = GradeChips + (_chips[EnhanceChip].Rect().IsActive() ? 1 : 0);
        _chips.SetFontSize(std::max(7.0F, _chips.FittingFontSize(FontSize, width / columns - 2 * Gap)));
    }
}

void WeaponChips::Select(WeaponView view, std::optional<Core::WeaponGrade> grade) {
    switch (view) {
    case WeaponView::Equipment: _chips.Select(ChipOf(grade)); break;
    case WeaponView::Fusion: _chips.Select(FusionChip); break;
    case WeaponView::Enhance: _chips.Select(EnhanceChip); break;
    }
}

} // namespace Noruk::Game
