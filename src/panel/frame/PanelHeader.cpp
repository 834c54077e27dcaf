#include "panel/frame/PanelHeader.h"

#include "panel/kit/Elements.h"
#include "panel/kit/PanelText.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Noruk::Game {

namespace {

constexpr float Height = 38;
constexpr float RowTop = 2;
constexpr float RowHeight = 20;
constexpr float SecondRowTop = 24;
constexpr float SecondRowHeight = 12;
constexpr float TextInset = 12;

constexpr float ButtonFontSize = 12;
constexpr float ButtonMinWidth = 32;
constexpr float ButtonMaxWidth = 62;
constexpr float ButtonMargin = 5;
constexpr float TightButtonMargin = 3;
constexpr float ButtonGap = 4;
constexpr float ButtonInset = 8;
constexpr float CloseWidth = 28;

constexpr float SubtitleFontSize = 14;
constexpr float SubtitleMinFontSize = 10;
constexpr float SubtitleMinWidth = 72;
constexpr float SubtitleSecondRowWidth = 100;
constexpr float SubtitleGap = 6;

/// A button of the top row, which is sized for the wider of the two labels that it can have.
struct RowButton {
    UiButton& Button;
    std::string Label;
    std::string OtherLabel;

    /// Sets the label's style and returns the width that it then needs.
    [[nodiscard]] float Measure(float fontSize, float margin) const {
        Button.SetFontSize(fontSize);
        Button.LabelNode().SetMargins({.Left = margin, .Right = margin});
        return std::max(Button.PreferredWidthOf(Label), Button.PreferredWidthOf(OtherLabel));
    }

    /// Returns how far from the right edge the button ends.
    [[nodiscard]] float Place(float right, float width) const {
        Spot::TopRight(right, RowTop, width, RowHeight).ApplyTo(Button.Rect());
        return right + width;
    }
};

/// The whole font size at which text that is `width` wide at the buttons' own size fits `room`.
float FontSizeToFit(float width, float room) {
    return std::clamp(std::floor(ButtonFontSize * room / width), SmallestFontSize, ButtonFontSize);
}

/// Lines the buttons up leftward, each at its ease, and returns how far from the right edge they end.
float PlaceRoomily(std::span<const RowButton> row, float right) {
    for (const RowButton& button : row) {
        const float fontSize = FontSizeToFit(button.Measure(ButtonFontSize, 0), ButtonMaxWidth - 2 * ButtonMargin);
        const float width = std::ceil(button.Measure(fontSize, ButtonMargin));
        right = button.Place(right, std::clamp(width, ButtonMinWidth, ButtonMaxWidth)) + ButtonGap;
    }
    return right - ButtonGap;
}

/// For long translations in a short window: no gaps, and the one font size that gets every button into `room`.
void PlaceTightly(std::span<const RowButton> row, float right, float room) {
    float textWidth = 0;
    for (const RowButton& button : row) {
        textWidth += button.Measure(ButtonFontSize, 0);
        room -= 2 * TightButtonMargin + 1; // Each width is rounded up.
    }
    const float fontSize = FontSizeToFit(textWidth, room);
    for (const RowButton& button : row) {
        right = button.Place(right, std::ceil(button.Measure(fontSize, TightButtonMargin)));
    }
}

ButtonSpec OverlayButton(const PanelHeader::Actions& actions, PanelOverlay overlay) {
    return {.Kind = UiButton::Kind::Flat, .OnClick = [toggle = actions.ToggleOverlay, overlay] { toggle(overlay); }};
}

} // namespace

PanelHeader::PanelHeader(Engine::Node& root, ButtonRegistry& buttons, const Actions& actions)
    : _strip(AddImage(root, "Header", Spot::Row(0, 0, 0, Height), PanelUi::Surface)),
      _subtitle(AddLabel(_strip, "Subtitle", {.MinSize = SubtitleMinFontSize})),
      _wallet(AddLabel(
          _strip, "Wallet",
          {.At = Spot::Row(TextInset + SubtitleSecondRowWidth + SubtitleGap, TextInset, SecondRowTop, SecondRowHeight),
           .Size = 10,
           .Color = PanelUi::Accent,
           .Align = Engine::Align::Right})),
      _close(buttons.Add(_strip, "Close",
                         {.At = Spot::TopRight(ButtonInset, RowTop, CloseWidth, RowHeight),
                          .Kind = UiButton::Kind::Flat,
                          .Size = 16,
                          .Label = "×",
                          .Tooltip = L::T("닫기"),
                          .OnClick = actions.Close})),
      _settings(buttons.Add(_strip, "Settings", OverlayButton(actions, PanelOverlay::Settings))),
      _spec(buttons.Add(_strip, "Spec", OverlayButton(actions, PanelOverlay::Spec))) {
    AddImage(_strip, "Accent", Spot::Row(0, 0, 0, 1), PanelUi::Accent);
    for (const PanelTab tab : HeaderTabs) {
        _links.emplace_back(_strip, buttons, tab, actions.ToggleTab);
    }
}

void PanelHeader::Layout(float panelWidth) {
    std::vector<RowButton> row{{_settings, L::T("설정"), L::T("완료")}, {_spec, L::T("스펙"), L::T("완료")}};
    for (auto link = _links.rbegin(); link != _links.rend(); ++link) {
        row.push_back({link->Button(), TabName(link->Tab())});
    }
    const float right = _close.Rect().IsActive() ? ButtonInset + CloseWidth + ButtonGap : ButtonInset;
    const float taken = PlaceRoomily(row, right);
    if (taken > panelWidth) {
        PlaceTightly(row, right, panelWidth - right);
    }

    const float room = panelWidth - taken - TextInset - SubtitleGap;
    const bool onTopRow = room >= SubtitleMinWidth;
    const Spot spot = onTopRow ? Spot::TopLeft(TextInset, RowTop, room, RowHeight)
                               : Spot::TopLeft(TextInset, SecondRowTop, SubtitleSecondRowWidth, SecondRowHeight);
    spot.ApplyTo(_subtitle);
    _subtitle.SetColor(onTopRow ? PanelUi::Text : PanelUi::Muted);
    _subtitle.SetFontSize(onTopRow ? SubtitleFontSize : SubtitleMinFontSize);
}

void PanelHeader::SetProgress(int level, int stage, int recommendedStage) {
    if (!_drawnProgress.Update(level, stage, recommendedStage)) {
        return;
    }
    _subtitle.SetText(stage == recommendedStage
                          ? Base::Format("Lv.{0}  ST.{1}", level, stage)
                          : Base::Format("ST.{0}{1}{2}", stage, L::T("  추천 ST."), recommendedStage));
}

void PanelHeader::SetGold(std::int64_t stacks) {
    if (_drawnGold.Update(stacks)) {
        _wallet.SetText(ShortNumber(stacks) + L::T(" 골드"));
    }
}

void PanelHeader::Follow(const PageStack& pages) {
    for (TabButton& link : _links) {
        link.Follow(pages);
    }
    if (!_drawnView.Update(pages.Shown())) {
        return;
    }
    const bool settings = pages.Shows(PanelOverlay::Settings);
    _settings.SetLabel(settings ? L::T("완료") : L::T("설정"));
    _settings.SetTooltip(settings ? L::T("설정 닫기") : L::T("창 설정"));
    const bool spec = pages.Shows(PanelOverlay::Spec);
    _spec.SetLabel(spec ? L::T("완료") : L::T("스펙"));
    _spec.SetTooltip(spec ? L::T("스펙 닫기") : L::T("전체 능력치"));
}

} // namespace Noruk::Game
