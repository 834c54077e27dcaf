#include "panel/pages/stage/StageDrum.h"

#include "base/Math.h"
#include "panel/kit/PanelText.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float RowHeight = 30;
constexpr int VisibleRows = 4;
constexpr int RowsAboveBand = VisibleRows / 2;
/// Between two stages, the rows at both ends are partly in view.
constexpr int RowCount = VisibleRows + 2;
constexpr float FadeHeight = 22;
constexpr float NameLeft = 12;
constexpr float NameWidth = 62;

/// A press that moves no further than this is a tap.
constexpr float DragThreshold = 4;
constexpr double EaseRate = 20;
constexpr double SnapDistance = 0.02;
/// After a longer pause the drum was not on screen, and there is no movement to finish.
constexpr double LongestEasedFrame = 0.25;

/// Builds the drum's housing and returns the clipped layer for its rows.
Engine::Node& AddHousing(Engine::Node& parent, float top) {
    Engine::Node& picker = AddCard(parent, "Picker", Spot::Row(0, 0, top, VisibleRows * RowHeight));
    Engine::Node& band = AddImage(picker, "Focus", Spot::MiddleRow(1, 1, RowHeight), PanelUi::Surface);
    AddImage(band, "Top", Spot::Row(0, 0, 0, 1), PanelUi::Border);
    AddImage(band, "Bottom", Spot::BottomRow(0, 0, 1), PanelUi::Border);
    AddImage(band, "Mark", Spot::TopLeft(0, 0, 3, RowHeight), PanelUi::Accent);

    Engine::Node& view = AddLayer(picker, "View", Spot::Inset(1));
    view.SetClipsChildren(true);
    Engine::Node& fades = AddLayer(picker, "Fades", Spot::Inset(1));
    Spot::Row(0, 0, 0, FadeHeight).ApplyTo(PanelUi::CreateFade("FadeTop", fades, PanelUi::Background, true));
    Spot::BottomRow(0, 0, FadeHeight).ApplyTo(PanelUi::CreateFade("FadeBottom", fades, PanelUi::Background, false));
    return view;
}

} // namespace

StageDrum::StageDrum(Engine::Node& parent, float top, std::function<void()> onFocusChanged)
    : _view(AddHousing(parent, top)), _onFocusChanged(std::move(onFocusChanged)) {
    for (int index = 0; index < RowCount; ++index) {
        Engine::Node& row = AddLayer(_view, "Row" + std::to_string(index), Spot::MiddleRow(0, 0, RowHeight));
        _rows.push_back({
            .Rect = row,
            .Name = AddLabel(row, "Stage",
                             {.At = Spot::TopLeft(NameLeft, 0, NameWidth, RowHeight), .Size = 14, .MinSize = 10}),
            .Info = AddLabel(row, "Info",
                             {.At = Spot::Inset(NameLeft + NameWidth, 0, 10, 0),
                              .Size = 11,
                              .Color = PanelUi::Muted,
                              .Align = Engine::Align::Right,
                              .MinSize = SmallestFontSize}),
        });
    }
    PlaceRows();
}

void StageDrum::BindBossHp(BossHpSource bossHp) {
    _bossHp = std::move(bossHp);
    RewriteRows();
}

void StageDrum::SetStages(const Stages& stages) {
    const bool follow = stages.Current != _stages.Current && !_grip;
    _stages = stages;
    _position = Confine(follow ? stages.Current : _position);
    FocusNearest(follow ? stages.Current : _focus);
    RewriteRows();
}

void StageDrum::ResetFocus() {
    _grip.reset();
    _position = Confine(_stages.Current);
    FocusNearest(_position);
}

void StageDrum::Turn(int rows) {
    if (!_grip) {
        FocusNearest(Base::SaturatingAdd(_focus, rows));
    }
}

void StageDrum::Tick(double time) {
    const double elapsed = time - std::exchange(_lastTick, time);
    if (_grip || _position == _focus) {
        return;
    }
    const bool eases = elapsed > 0 && elapsed <= LongestEasedFrame;
    const double gap = eases ? (_position - _focus) * std::exp(-EaseRate * elapsed) : 0;
    _position = std::abs(gap) < SnapDistance ? _focus : _focus + gap;
    PlaceRows();
}

bool StageDrum::Contains(Engine::Vec2 screen) const {
    return _view.IsVisible() && _view.Contains(screen);
}

void StageDrum::BeginDrag(Engine::Vec2 screen) {
    _grip = Grip{.StartY = HeightAboveBand(screen), .StartPosition = _position};
}

void StageDrum::Drag(Engine::Vec2 screen) {
    if (!_grip) {
        return;
    }
    const float travel = HeightAboveBand(screen) - _grip->StartY;
    _grip->Moved = _grip->Moved || std::abs(travel) > DragThreshold;
    if (_grip->Moved) {
        _position = Confine(_grip->StartPosition + travel / RowHeight);
        FocusNearest(_position);
    }
}

void StageDrum::EndDrag(Engine::Vec2 screen) {
    Drag(screen);
    if (_grip && !_grip->Moved) {
        FocusNearest(_position - HeightAboveBand(screen) / RowHeight);
    }
    _grip.reset();
}

void StageDrum::Cancel() {
    if (_grip) {
        _grip.reset();
        FocusNearest(_position);
    }
}

float StageDrum::HeightAboveBand(Engine::Vec2 screen) const {
    return _view.FromScreen(screen).Y - _view.Height() / 2;
}

double StageDrum::Confine(double position) const {
    return std::clamp<double>(position, 1, _stages.Highest);
}

void StageDrum::FocusNearest(double position) {
    const int before = std::exchange(_focus, Base::RoundEven<int>(Confine(position)));
    PlaceRows();
    if (_focus != before) {
        _onFocusChanged();
    }
}

void StageDrum::RewriteRows() {
    for (Row& row : _rows) {
        row.DrawnStage.Forget();
    }
    PlaceRows();
}

void StageDrum::PlaceRows() {
    std::int64_t number = Base::RoundDown(_position) - RowsAboveBand;
    for (Row& row : _rows) {
        row.Rect.SetActive(number >= 1 && number <= _stages.Highest);
        const int stage = Base::SaturatingCast<int>(number++);
        if (!row.Rect.IsActive()) {
            continue;
        }
        row.Rect.SetPosition({0, static_cast<float>(_position - stage) * RowHeight});
        row.Name.SetColor(stage == _focus || stage == _stages.Current ? PanelUi::Text : PanelUi::Muted);
        if (row.DrawnStage.Update(stage)) {
            row.Name.SetText("ST." + std::to_string(stage));
            row.Info.SetText(InfoText(stage));
        }
    }
}

// The two marks carry their own closing tags.
std::string StageDrum::InfoText(int stage) const {
    std::string text;
    if (stage == _stages.Current) {
        text += Markup::ColorTag(PanelUi::Accent) + L::T("현재</color> ");
    }
    if (stage == _stages.Recommended) {
        text += Markup::ColorTag(PanelUi::Success) + L::T("추천</color> ");
    }
    if (_bossHp) {
        const std::string boss = L::T("보스 ") + ShortNumber(_bossHp(stage));
        text += stage > _stages.Recommended ? Markup::Color(PanelUi::Red, boss) : boss;
    }
    return text;
}

} // namespace Noruk::Game
