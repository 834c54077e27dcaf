#include "panel/pages/chat/PanelChatTab.h"

#include "base/Calendar.h"
#include "base/Text.h"
#include "core/L.h"
#include "panel/kit/Elements.h"
#include "ui/Markup.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr std::size_t Rows = 10;
constexpr float RowHeight = 17;
constexpr float TextInset = 4;
constexpr float InputTop = 176;
constexpr float InputHeight = 26;
constexpr float SendWidth = 56;
constexpr float ActionWidth = 34;
constexpr float ActionsWidth = 2 * ActionWidth + 2;

float RowTop(std::size_t row) {
    return static_cast<float>(row) * RowHeight;
}

/// What a player wrote, with full-width brackets in place of those that could open a tag.
std::string Plain(std::string_view text) {
    return Base::ReplaceAll(Base::ReplaceAll(Markup::OneLine(text), "<", "＜"), ">", "＞");
}

std::string LineText(const ChatLine& line, std::int64_t nowSeconds) {
    const std::string time = Markup::Size(10, Markup::Color(PanelUi::Muted, line.TimeText(nowSeconds))) + " ";
    if (line.IsSystem) {
        return time + Markup::Color(PanelUi::Accent, Plain(line.Display()));
    }
    return time + Markup::Color(line.FromSelf ? PanelUi::Accent : PanelUi::Muted, Plain(line.Name)) + " " +
           Plain(line.Text);
}

} // namespace

PanelChatTab::PanelChatTab(Engine::Node& page, const PanelContext& context)
    : _rows(AddRows(page, context.Buttons)),
      _statusPlate(AddImage(page, "StatusPlate", Spot::Row(0, 0, RowTop(4), 2 * RowHeight),
                            PanelUi::Background.WithAlpha(0.92F))),
      _status(AddStatus(_statusPlate, "Status", Spot::Inset(TextInset, 0, TextInset, 0))),
      _actions(AddLayer(page, "Actions")),
      _draftBox(page, Spot::Row(0, SendWidth + 4, InputTop, InputHeight), context) {
    AddActions(context);
    context.Buttons.Add(page, "ChatSend",
                        {.At = Spot::TopRight(0, InputTop, SendWidth, InputHeight),
                         .Kind = UiButton::Kind::Primary,
                         .Label = L::T("보내기"),
                         .OnClick = [&context] { context.Events.ChatSendRequested.Raise(); }});
    DrawRows();
}

std::vector<PanelChatTab::Row> PanelChatTab::AddRows(Engine::Node& page, ButtonRegistry& buttons) {
    std::vector<Row> rows;
    for (std::size_t row = 0; row < Rows; ++row) {
        UiButton& button = buttons.Add(page, "ChatRow" + std::to_string(row),
                                       {.At = Spot::Row(0, 0, RowTop(row), RowHeight),
                                        .Kind = UiButton::Kind::Flat,
                                        .OnClick = [this, row] { Select(row); }});
        rows.push_back({button, AddLabel(button.Rect(), "ChatLine", {})});
    }
    return rows;
}

void PanelChatTab::AddActions(const PanelContext& context) {
    const auto add = [&](std::string name, const Base::Event<const ChatLine&>& action, ButtonSpec spec) {
        spec.Kind = UiButton::Kind::Flat;
        spec.Size = 10;
        spec.OnClick = [this, &action] { Request(action); };
        context.Buttons.Add(_actions, std::move(name), std::move(spec)).LabelNode().SetMargins({});
    };
    add("Mute", context.Events.ChatMuteRequested,
        {.At = Spot::TopLeft(0, 0, ActionWidth, RowHeight),
         .Label = L::T("차단"),
         .Tooltip = L::T("이 사용자 숨기기")});
    add("Report", context.Events.ChatReportRequested,
        {.At = Spot::TopRight(0, 0, ActionWidth, RowHeight), .Label = L::T("신고"), .Tooltip = L::T("신고")});
}

void PanelChatTab::Show(const ChatLog& chat, std::int64_t nowSeconds) {
    _now = nowSeconds;
    // A line of another day shows its date, so the lines change at local midnight too.
    if (!_drawn.Update(chat.Version(), chat.Status(), Base::LocalTime(nowSeconds).DayNumber())) {
        return;
    }
    const std::vector<ChatLine>& lines = chat.Lines();
    _lines.assign(lines.end() - static_cast<std::ptrdiff_t>(std::min(lines.size(), Rows)), lines.end());
    if (_selected && std::ranges::find(lines, *_selected) == lines.end()) {
        _selected.reset();
    }
    _statusPlate.SetActive(chat.Status() || lines.empty());
    _status.SetText(chat.Status().value_or(L::T("대화 없음")));
    DrawRows();
}

void PanelChatTab::Select(std::size_t row) {
    const ChatLine& line = _lines.at(row);
    _selected = line.FromSelf || line == _selected ? std::nullopt : std::optional(line);
    DrawRows();
}

void PanelChatTab::Request(const Base::Event<const ChatLine&>& action) const {
    // A copy, because a handler may take the line out of the log and show what is left.
    if (const std::optional<ChatLine> line = _selected) {
        action.Raise(*line);
    }
}

void PanelChatTab::DrawRows() {
    _actions.SetActive(false);
    for (std::size_t index = 0; index < Rows; ++index) {
        const Row& row = _rows[index];
        row.Button.Rect().SetActive(index < _lines.size());
        if (index >= _lines.size()) {
            continue;
        }
        const ChatLine& line = _lines[index];
        const bool selected = line == _selected;
        row.Text.SetText(LineText(line, _now));
        Spot::Inset(TextInset, 0, selected ? ActionsWidth : TextInset, 0).ApplyTo(row.Text);
        row.Button.SetSelected(selected);
        row.Button.SetTooltip(line.FromSelf ? "" : L::T("차단 / 신고"));
        if (selected) {
            Spot::TopRight(0, RowTop(index), ActionsWidth, RowHeight).ApplyTo(_actions);
            _actions.SetActive(true);
        }
    }
}

} // namespace Noruk::Game
