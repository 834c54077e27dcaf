#include "panel/pages/mail/MailRow.h"

#include "panel/kit/Elements.h"
#include "panel/kit/PanelText.h"

namespace Noruk::Game {

namespace {

std::string TimeLeft(const Core::MailItem& mail, std::int64_t nowSeconds) {
    return nowSeconds <= 0 && mail.UntilSeconds > 0 ? L::T("기한 있음") : mail.RemainingText(nowSeconds);
}

} // namespace

MailRow::MailRow(Engine::Node& page, std::string name, const Spot& at, const PanelContext& context)
    : _row(context.Buttons.Add(page, std::move(name), {.At = at, .Kind = UiButton::Kind::Flat})),
      _title(AddLabel(_row.Rect(), "Title", {.At = Spot::Row(4, 116, 2, 15)})),
      _rewards(AddLabel(_row.Rect(), "Rewards", {.At = Spot::Row(4, 52, 17, 14), .Size = 10, .Color = PanelUi::Muted})),
      _time(AddLabel(_row.Rect(), "Time",
                     {.At = Spot::TopRight(52, 3, 60, 14),
                      .Size = 10,
                      .Color = PanelUi::Muted,
                      .Align = Engine::Align::Right,
                      .MinSize = SmallestFontSize})),
      _claim(context.Buttons.Add(_row.Rect(), "Claim",
                                 {.At = Spot::TopRight(4, 5, 44, 22),
                                  .Size = 11,
                                  .Label = L::T("받기"),
                                  .Tooltip = L::T("보상 받기"),
                                  .OnClick = [this, &context] {
                                      const std::string id = _mailId; // A handler may refill this row.
                                      context.Events.MailClaimRequested.Raise(id);
                                  }})) {
    AddImage(_row.Rect(), "Rule", Spot::BottomRow(2, 2, 1), PanelUi::Border);
}

void MailRow::Show(const Core::MailItem& mail, const Core::MailReward::NameSource& nameOf, std::int64_t nowSeconds,
                   bool claimable) {
    const std::string rewards = PlainLine(mail.RewardLine(nameOf));
    const std::string timeLeft = TimeLeft(mail, nowSeconds);
    _mailId = mail.Id;
    _title.SetText(PlainLine(mail.Title));
    _rewards.SetText(rewards);
    _time.SetText(timeLeft);
    _claim.SetInteractable(claimable);
    _row.SetTooltip((mail.Body.empty() ? "" : Markup::Escape(mail.Body) + "\n") + rewards + "\n" + timeLeft);
    _row.Rect().SetActive(true);
}

} // namespace Noruk::Game
