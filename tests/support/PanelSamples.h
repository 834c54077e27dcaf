#pragma once

#include "core/LotterySnapshot.h"
#include "panel/WidgetPanel.h"
#include "services/AccountSnapshot.h"
#include "services/ChatLog.h"
#include "services/MailSnapshot.h"
#include "services/RankingSnapshot.h"

namespace Noruk::Testing {

/// A busy day's worth of everything that the driver hands the panel besides the session's own values.
class PanelSamples {
public:
    PanelSamples();

    /// Calls the setters as the driver does every frame.
    void Push(Game::WidgetPanel& panel) const;

private:
    Game::RaidStatus _raid;
    Game::AccountSnapshot _account;
    std::shared_ptr<const Game::RankingSnapshot> _board;
    std::shared_ptr<const Game::MailSnapshot> _mailbox;
    std::shared_ptr<const Core::LotterySnapshot> _lottery;
    Game::ChatLog _chat;
};

} // namespace Noruk::Testing
