#include "panel/pages/settings/TransparencySlider.h"

#include "base/Math.h"
#include "core/L.h"
#include "platform/DesktopWidgetWindow.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr int MaxPercent = Platform::DesktopWidgetWindow::MaxTransparency;
constexpr int TickGaps = 4;
constexpr float TickDrop = 7;

Engine::Label& AddValueBadge(Engine::Node& card) {
    Engine::Node& badge = AddImage(card, "ValueBadge", Spot::TopRight(10, 4, 46, 20), PanelUi::Text);
    return AddLabel(badge, "Value", {.Size = 13, .Color = PanelUi::Background, .Align = Engine::Align::Center});
}

/// Marks the track off in quarters and returns the thumb, which is drawn over the marks.
Engine::Node& AddTicksAndThumb(Engine::Node& track) {
    for (int tick = 0; tick <= TickGaps; ++tick) {
        const Spot spot = Spot::Around({static_cast<float>(tick) / TickGaps, 0}, 1, 3);
        AddImage(track, "Tick" + std::to_string(tick), spot, PanelUi::Border).SetPosition({0, -TickDrop});
    }
    return AddImage(track, "Thumb", {}, PanelUi::Text);
}

} // namespace

TransparencySlider::TransparencySlider(Engine::Node& page, const PanelContext& context)
    : _events(context.Events),
      _card(AddCard(page, "Transparency", Spot::Row(0, 0, 0, 54))),
      _value(AddValueBadge(_card)),
      _reset(context.Buttons.Add(_card, "Reset",
                                 {.At = Spot::TopRight(60, 4, 52, 20),
                                  .Kind = UiButton::Kind::Flat,
                                  .Size = 11,
                                  .Label = L::T("초기화"),
                                  .Tooltip = L::T("0%로"),
                                  .OnClick = [this] { ChangeAndCommit(0); }})),
      _slider(AddLayer(_card, "Slider", Spot::Row(10, 10, 22, 30))),
      _track(_slider, "Track", Spot::MiddleRow(8, 8, 6), PanelUi::Accent),
      _thumb(AddTicksAndThumb(_track.Rect())),
      _thumbPaper(AddImage(_thumb, "Paper", Spot::Inset(2), PanelUi::Background)) {
    AddImage(_thumb, "Grip", Spot::Around(Engine::Anchor::Center, 2, 8), PanelUi::Accent);
    AddLabel(_card, "Title", {.At = Spot::Row(12, 114, 4, 20), .Size = 14, .Text = L::T("투명도"), .MinSize = 10});
    Show(0);
}

void TransparencySlider::Sync(int percent) {
    if (!_dragging && percent != _percent) {
        Show(std::clamp(percent, 0, MaxPercent));
    }
}

bool TransparencySlider::Contains(Engine::Vec2 screen) const {
    return _slider.IsVisible() && _slider.Contains(screen);
}

void TransparencySlider::BeginDrag(Engine::Vec2 screen) {
    _dragging = true;
    SetHovered(true);
    Drag(screen);
}

void TransparencySlider::Drag(Engine::Vec2 screen) {
    const Engine::Node& track = _track.Rect();
    Change(Base::RoundEven<int>(track.FromScreen(screen).X / track.Width() * MaxPercent));
}

void TransparencySlider::EndDrag(Engine::Vec2 screen) {
    Drag(screen);
    Cancel();
}

void TransparencySlider::Cancel() {
    _dragging = false;
    SetHovered(false);
    Commit();
}

void TransparencySlider::SetHovered(bool hovered) {
    _hovered = hovered;
    _thumbPaper.SetColor(hovered ? PanelUi::Surface : PanelUi::Background);
}

bool TransparencySlider::TakeWheel(int notches) {
    if (_hovered && !_dragging) {
        ChangeAndCommit(Base::SaturatingAdd(_percent, notches));
    }
    return true;
}

void TransparencySlider::Show(int percent) {
    const float share = static_cast<float>(percent) / MaxPercent;
    _percent = percent;
    _value.SetText(std::to_string(percent) + "%");
    _track.SetFraction(share);
    Spot::Around({share, 0.5F}, 14, 22).ApplyTo(_thumb);
    _reset.SetInteractable(percent != 0);
}

void TransparencySlider::Change(int percent) {
    const int allowed = std::clamp(percent, 0, MaxPercent);
    if (allowed != _percent) {
        Show(allowed);
        _uncommitted = true;
        _events.TransparencyChanged.Raise(allowed);
    }
}

void TransparencySlider::Commit() {
    if (std::exchange(_uncommitted, false)) {
        _events.TransparencyCommitted.Raise();
    }
}

void TransparencySlider::ChangeAndCommit(int percent) {
    Change(percent);
    Commit();
}

} // namespace Noruk::Game
