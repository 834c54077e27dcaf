#pragma once

#include "core/MailItem.h"
#include "panel/kit/PanelContext.h"

namespace Noruk::Game {

/// One mail in the mailbox: its title, its rewards, the time left and a claim button. The body is in its tooltip.
class MailRow {
public:
    MailRow(Engine::Node& page, std::string name, const Spot& at, const PanelContext& context);
    MailRow(const MailRow&) = delete;
    MailRow& operator=(const MailRow&) = delete;

    /// A time of 0 or less means that there is no clock.
    void Show(const Core::MailItem& mail, const Core::MailReward::NameSource& nameOf, std::int64_t nowSeconds,
              bool claimable);
    void Hide() { _row.Rect().SetActive(false); }

private:
    UiButton& _row;
    Engine::Label& _title;
    Engine::Label& _rewards;
    Engine::Label& _time;
    UiButton& _claim;
    std::string _mailId;
};

} // namespace Noruk::Game
