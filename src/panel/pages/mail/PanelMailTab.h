#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/PanelPage.h"
#include "panel/kit/ScrollBar.h"
#include "panel/pages/mail/MailRow.h"
#include "services/MailSnapshot.h"

#include <deque>

namespace Noruk::Game {

/// The mailbox: a scrolling list of unclaimed mails, or the reason why there is none. Its reminder counts them.
class PanelMailTab final : public PanelPage {
public:
    PanelMailTab(Engine::Node& page, const PanelContext& context);

    void BindNames(Core::MailReward::NameSource nameOf);
    /// A new snapshot brings the list back to its top.
    void Show(const std::shared_ptr<const MailSnapshot>& mailbox, std::int64_t nowSeconds);
    void SetBusy(bool busy);

    void Scroll(int steps) override;

private:
    void Follow();
    void DrawRows();
    /// Whether the page may claim it now; without a clock, none has expired.
    [[nodiscard]] bool IsClaimable(const Core::MailItem& mail) const { return _now <= 0 || !mail.IsExpired(_now); }

    Engine::Label& _title;
    Engine::Label& _status;
    UiButton& _claimAll;
    ScrollBar _scroll;
    std::deque<MailRow> _rows;

    Core::MailReward::NameSource _nameOf;
    std::shared_ptr<const MailSnapshot> _mailbox;
    std::int64_t _now = 0;
    /// When a time left that is shown reads otherwise, or a mail expires.
    std::int64_t _textsChangeAt = 0;
    bool _busy = false;
    Drawn<std::shared_ptr<const MailSnapshot>, bool> _drawn;
};

} // namespace Noruk::Game
