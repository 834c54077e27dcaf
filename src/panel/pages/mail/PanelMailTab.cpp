#include "panel/pages/mail/PanelMailTab.h"

#include "core/L.h"

#include <algorithm>
#include <limits>

namespace Noruk::Game {

namespace {

constexpr int Rows = 6;
constexpr float TitleHeight = 24;
constexpr float RowHeight = 33;

} // namespace

PanelMailTab::PanelMailTab(Engine::Node& page, const PanelContext& context)
    : _title(AddLabel(page, "Title", {.At = Spot::Row(4, 94, 0, TitleHeight), .Size = 14})),
      _status(AddStatus(page, "Status", Spot::Row(4, 4, 90, 66))),
      _claimAll(context.Buttons.Add(page, "ClaimAll",
                                    {.At = Spot::TopRight(ScrollBar::Room, 1, 84, 20),
                                     .Kind = UiButton::Kind::Primary,
                                     .Size = 11,
                                     .Tooltip = L::T("모든 우편 받기"),
                                     .OnClick = [&context] { context.Events.MailClaimRequested.Raise(""); }})),
      _scroll(page, TitleHeight, Rows),
      _mailbox(MailSnapshot::Status(L::T("서버 연결 중"))) {
    for (int row = 0; row < Rows; ++row) {
        const float top = TitleHeight + static_cast<float>(row) * RowHeight;
        _rows.emplace_back(page, "Mail" + std::to_string(row), Spot::Row(0, ScrollBar::Room, top, RowHeight), context);
    }
    Follow();
}

void PanelMailTab::BindNames(Core::MailReward::NameSource nameOf) {
    _nameOf = std::move(nameOf);
    DrawRows();
}

void PanelMailTab::Show(const std::shared_ptr<const MailSnapshot>& mailbox, std::int64_t nowSeconds) {
    if (!mailbox) {
        return;
    }
    if (mailbox != _mailbox) {
        _mailbox = mailbox;
        _scroll.Rewind();
    }
    _now = nowSeconds;
    Follow();
}

void PanelMailTab::SetBusy(bool busy) {
    _busy = busy;
    Follow();
}

void PanelMailTab::Scroll(int steps) {
    if (_scroll.Scroll(steps)) {
        DrawRows();
    }
}

void PanelMailTab::Follow() {
    if (!_drawn.Update(_mailbox, _busy) && _now < _textsChangeAt) {
        return;
    }
    const std::vector<Core::MailItem> none;
    const std::vector<Core::MailItem>& listed = _mailbox->StatusText ? none : _mailbox->Mails;
    const auto count = static_cast<int>(
        std::ranges::count_if(listed, [this](const Core::MailItem& mail) { return IsClaimable(mail); }));
    _textsChangeAt = std::numeric_limits<std::int64_t>::max();
    for (const Core::MailItem& mail : listed) {
        if (_now > 0) {
            _textsChangeAt = std::min(_textsChangeAt, mail.RemainingTextChangesAt(_now));
        }
    }
    _title.SetText(count == 0 ? L::T("우편함") : L::F("우편함  {0}통", count));
    _claimAll.SetInteractable(count > 0 && !_busy);
    _claimAll.SetLabel(_busy ? L::T("받는 중") : L::T("모두 받기"));
    _status.SetActive(listed.empty());
    _status.SetText(_mailbox->StatusText.value_or(L::T("받을 우편 없음")));
    SetReminder(count == 0 ? "" : L::F("새 우편 {0}통", count));
    _scroll.SetCount(static_cast<int>(listed.size()));
    DrawRows();
}

void PanelMailTab::DrawRows() {
    int index = _scroll.First();
    for (MailRow& row : _rows) {
        if (index < _scroll.Count()) {
            const Core::MailItem& mail = _mailbox->Mails[index++];
            row.Show(mail, _nameOf, _now, !_busy && IsClaimable(mail));
        } else {
            row.Hide();
        }
    }
}

} // namespace Noruk::Game
