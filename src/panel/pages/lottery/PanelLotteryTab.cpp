#include "panel/pages/lottery/PanelLotteryTab.h"

#include "core/L.h"
#include "panel/kit/Elements.h"
#include "ui/Markup.h"

namespace Noruk::Game {

namespace {

using Core::LotteryRules;

constexpr float Inset = 4;
constexpr int Columns = 5;
constexpr float CellHeight = 40;
constexpr float CellGap = 4;
constexpr float GridTop = 44;

Engine::Label& AddLine(Engine::Node& parent, std::string name, float top, float size, Engine::Color color) {
    return AddLabel(
        parent, std::move(name),
        {.At = Spot::Row(Inset, Inset, top, 16), .Size = size, .Color = color, .MinSize = SmallestFontSize});
}

Spot CellSpot(int index) {
    const int row = index / Columns;
    return Spot::Column(index % Columns, Columns, static_cast<float>(row) * (CellHeight + CellGap), CellHeight,
                        CellGap);
}

} // namespace

PanelLotteryTab::PanelLotteryTab(Engine::Node& page, const PanelContext& context)
    : _countdown(
          AddLabel(page, "Countdown",
                   {.At = Spot::Row(90, Inset, 2, 20), .Color = PanelUi::Accent, .Align = Engine::Align::Right})),
      _status(AddStatus(page, "Status", Spot::Row(Inset, Inset, 64, 80))),
      _sale(AddLayer(page, "Sale")),
      _info(AddLine(_sale, "Info", 24, 10, PanelUi::Muted)),
      _tickets(AddLine(_sale, "Tickets", 134, 12, PanelUi::Text)),
      _last(AddLine(_sale, "Last", 152, 12, PanelUi::Muted)),
      _recent(AddLine(_sale, "Recent", 170, 10, PanelUi::Muted)),
      _lottery(std::make_shared<Core::LotterySnapshot>(Core::LotterySnapshot::Status(L::T("서버 연결 중")))) {
    AddLabel(page, "Title", {.At = Spot::Row(Inset, 120, 0, 24), .Size = 14, .Text = L::T("시간 복권"), .MinSize = 10});
    AddLine(_sale, "Hint", 190, 10, PanelUi::Muted).SetText(L::T("정각 추첨, 당첨금은 우편으로"));

    Engine::Node& grid = AddLayer(_sale, "Numbers", Spot::Inset(Inset, GridTop, Inset, 0));
    for (int number = 1; number <= LotteryRules::NumberCount; ++number) {
        const auto buy = [&context, number] { context.Events.LotteryBuyRequested.Raise(number); };
        _numbers.push_back(&context.Buttons.Add(grid, "Number" + std::to_string(number),
                                                {.At = CellSpot(number - 1), .Size = 16, .OnClick = buy}));
    }
    Follow();
}

void PanelLotteryTab::Bind(const LotteryRules& rules) {
    _rules = rules;
    _drawn.Forget();
    Follow();
}

void PanelLotteryTab::Show(const std::shared_ptr<const Core::LotterySnapshot>& lottery, std::int64_t nowSeconds) {
    if (lottery) {
        _lottery = lottery;
        _now = nowSeconds;
        Follow();
    }
}

void PanelLotteryTab::SetBusy(bool busy) {
    _busy = busy;
    Follow();
}

void PanelLotteryTab::Follow() {
    if (!_drawn.Update(_lottery, _now / 60, _busy)) {
        return;
    }
    _countdown.SetText(_now > 0 ? LotteryRules::CountdownText(_now) : "");
    _status.SetActive(_lottery->StatusText.has_value());
    _sale.SetActive(!_lottery->StatusText);
    if (_lottery->StatusText) {
        _status.SetText(*_lottery->StatusText);
    } else {
        DrawNumbers();
        DrawLines();
    }
}

void PanelLotteryTab::DrawNumbers() {
    const bool canBuy =
        !IsDrawing() && !_busy && _rules.Enabled() && _lottery->TicketCount() < LotteryRules::MaxTicketsPerHour;
    const auto counts = _lottery->Counts();
    for (int number = 1; number <= LotteryRules::NumberCount; ++number) {
        const int tickets = counts[number];
        UiButton& button = *_numbers[number - 1];
        button.SetLabel(std::to_string(number) + (tickets > 0 ? Markup::Size(9, " ×" + std::to_string(tickets)) : ""));
        button.SetSelected(tickets > 0);
        button.SetInteractable(canBuy);
        button.SetTooltip(NumberTooltip(number, tickets));
    }
}

std::string PanelLotteryTab::NumberTooltip(int number, int tickets) const {
    if (IsDrawing()) {
        return L::T("추첨 중");
    }
    if (_busy) {
        return L::T("구매 중");
    }
    const std::string offer = L::F("{0}번 1장  {1}골드\n당첨 시 {2}골드", number, Base::Grouped(_rules.Price()),
                                   Base::Grouped(_rules.Prize()));
    return offer + (tickets > 0 ? L::F("\n구매 {0}장", tickets) : "");
}

void PanelLotteryTab::DrawLines() {
    _info.SetText(_rules.Enabled() ? L::F("1장 {0}골드, 당첨 {1}골드 ({2}배)", Base::Grouped(_rules.Price()),
                                          Base::Grouped(_rules.Prize()), _rules.Multiplier())
                                   : L::T("판매 중지"));
    _tickets.SetText(_lottery->TicketLine(_rules));
    const auto& last = _lottery->Last;
    _last.SetText(last ? last->Describe() : L::T("추첨 결과 없음"));
    _last.SetColor(last && last->Won() ? PanelUi::Accent : PanelUi::Muted);
    _recent.SetText(_lottery->RecentLine());
}

} // namespace Noruk::Game
