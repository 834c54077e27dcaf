#pragma once

#include "app/online/CloudAccount.h"
#include "app/play/SaveWriter.h"
#include "services/LotteryService.h"

namespace Noruk::Game {

/// Joins the lottery page to its client. A ticket is paid and saved before it is asked for, and refunded when it is not
/// sold.
class LotteryDesk {
public:
    /// `nowSeconds` gives the Unix time. The rules and the unheard calls must outlive it.
    LotteryDesk(CloudAccount& account, UnheardCalls& unheard, const Core::LotteryRules& rules,
                std::function<std::int64_t()> nowSeconds, GameSession& session, Presenter& presenter,
                SaveWriter& saves);

    void Tick(double now);
    [[nodiscard]] bool IsBuying() const { return _lottery.IsBuying(); }
    /// Pays for a ticket and saves before it asks for it; the panel is told when it is refused.
    void BuyLottery(int number);

private:
    void Settle(int number, const LotteryBuyOutcome& outcome);
    /// Unless the save holds this refund already; answers whether the save that holds it was written.
    bool GiveBack(const LotteryRefund& refund);
    /// Writes the save that holds a purchase or a refund, and has it go up to the cloud at once rather than at the next
    /// minute, so that a machine that takes the account over soon after starts from it.
    bool PersistAtOnce();

    const SaveGuard& _guard;
    const Core::LotteryRules& _rules;
    std::function<std::int64_t()> _nowSeconds;
    GameSession& _session;
    Presenter& _presenter;
    SaveWriter& _saves;
    CloudSaveSync& _cloud;
    LotteryService _lottery;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
