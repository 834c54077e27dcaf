#include "panel/pages/spec/PanelSpecPage.h"

namespace Noruk::Game {

namespace {

constexpr int VisibleRows = 13;
constexpr int RowsPerNotch = 3;
constexpr float RowHeight = 17;
constexpr float TextInset = 4;
constexpr float NameShare = 0.56F;
constexpr double RefreshSeconds = 0.5;

} // namespace

PanelSpecPage::Row::Row(Engine::Node& page, ButtonRegistry& buttons, int index)
    : Button(buttons.Add(page, "Row" + std::to_string(index),
                         {.At = Spot::Row(0, ScrollBar::Room, static_cast<float>(index) * RowHeight, RowHeight),
                          .Kind = UiButton::Kind::Flat})),
      Name(AddLabel(Button.Rect(), "Name",
                    {.At = Spot::Inset(TextInset, 0, 0, 0).Between(0, NameShare), .MinSize = SmallestFontSize})),
      Value(AddLabel(Button.Rect(), "Value",
                     {.At = Spot::Inset(0, 0, TextInset, 0).Between(NameShare, 1),
                      .Align = Engine::Align::Right,
                      .MinSize = SmallestFontSize})),
      Rule(AddImage(Button.Rect(), "Rule", Spot::BottomRow(2, 2, 1), PanelUi::Border)) {}

void PanelSpecPage::Row::Show(const SpecLine& line) const {
    Button.SetInteractable(!line.IsHeader());
    Button.SetTooltip(line.Detail);
    Name.SetText(line.Name);
    Name.SetColor(line.IsHeader() ? PanelUi::Accent : PanelUi::Text);
    Value.SetText(line.Value.value_or(""));
    Rule.SetActive(line.IsHeader());
}

PanelSpecPage::PanelSpecPage(Engine::Node& page, const PanelContext& context, const Source& source)
    : _context(context), _source(source), _scroll(page, 0, VisibleRows) {
    for (int index = 0; index < VisibleRows; ++index) {
        _rows.emplace_back(page, context.Buttons, index);
    }
}

void PanelSpecPage::OnChosen() {
    _scroll.Rewind();
    Pull(_context.Clock());
}

void PanelSpecPage::Tick(double time) {
    if (time >= _nextPull) {
        Pull(time);
    }
}

void PanelSpecPage::Scroll(int steps) {
    if (_scroll.Scroll(steps * RowsPerNotch)) {
        DrawRows();
    }
}

void PanelSpecPage::Pull(double time) {
    _nextPull = time + RefreshSeconds;
    _lines = _source ? _source() : std::vector<SpecLine>();
    _scroll.SetCount(static_cast<int>(_lines.size()));
    DrawRows();
}

void PanelSpecPage::DrawRows() {
    int index = _scroll.First();
    for (const Row& row : _rows) {
        row.Button.Rect().SetActive(index < _scroll.Count());
        if (index < _scroll.Count()) {
            row.Show(_lines[index++]);
        }
    }
}

} // namespace Noruk::Game
