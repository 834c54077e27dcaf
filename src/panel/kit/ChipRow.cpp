#include "panel/kit/ChipRow.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float LineUpGap = 2;

bool IsActive(const UiButton* chip) {
    return chip->Rect().IsActive();
}

} // namespace

UiButton& ChipRow::Add(Chip chip) {
    UiButton& button = _buttons.Add(_parent, std::move(chip.Name),
                                    {.At = Spot::TopLeft(_nextLeft, 0, chip.Width, ChipHeight),
                                     .Kind = UiButton::Kind::Tab,
                                     .Label = std::move(chip.Label),
                                     .Tooltip = std::move(chip.Tooltip),
                                     .OnClick = std::move(chip.OnClick)});
    _nextLeft += chip.Width + LineUpGap;
    _chips.push_back(&button);
    return button;
}

void ChipRow::Select(int index) {
    for (int i = 0; i < Count(); ++i) {
        (*this)[i].SetSelected(i == index);
    }
}

void ChipRow::Spread(float top, float height, float gap, float right) {
    const auto columns = static_cast<int>(std::ranges::count_if(_chips, IsActive));
    int column = 0;
    for (const UiButton* chip : _chips) {
        if (IsActive(chip)) {
            Spot spot = Spot::Column(column++, columns, top, height, gap);
            spot.LowerLeft.X -= right * spot.AnchorLow.X;
            spot.UpperRight.X -= right * spot.AnchorHigh.X;
            spot.ApplyTo(chip->Rect());
        }
    }
}

float ChipRow::FittingFontSize(float size, float width) const {
    float fitting = size;
    for (const UiButton* chip : _chips) {
        const float preferred = chip->PreferredLabelWidth();
        if (IsActive(chip) && preferred > 0) {
            fitting = std::min(fitting, std::floor(chip->FontSize() * width / preferred));
        }
    }
    return fitting;
}

void ChipRow::SetFontSize(float size) {
    for (UiButton* chip : _chips) {
        chip->SetFontSize(size);
    }
}

} // namespace Noruk::Game
