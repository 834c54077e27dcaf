#pragma once

#include "base/Event.h"
#include "core/LotterySnapshot.h"
#include "services/RequestSlot.h"
#include "services/UnheardCalls.h"
#include "services/online/OnlineSession.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Noruk::Game {

class FunctionCall;
class JsonRecord;
class OnlineServices;

struct LotteryBuyOutcome {
    bool Ok = false;
    std::string Message; ///< Why the ticket was not sold, or that it is not known yet; empty when it was.
};

/// The price of a purchase that sold no ticket, owed back to the player.
struct LotteryRefund {
    std::string CallId; ///< Empty for one that was never sent.
    std::int64_t Gold = 0;
    bool Withdrawn = false; ///< Heard of no answer, and then withdrawn by the back end: the player has been waiting.
};

/// The client of the hourly lottery. It reads the state once an hour, more often while the page is shown, and buys
/// tickets. The draw and the prizes are the back end's, and the price is the caller's to take and to give back.
///
/// A purchase that heard no answer is kept with the other unheard calls, and the back end is told to withdraw it before
/// the player's next call, in this run or a later one. Its price comes back only when the back end answers that it was
/// withdrawn, or never sold: a ticket whose hour has been drawn stays in its draw, paid for.
class LotteryService {
public:
    static constexpr std::string_view Endpoint = "Lottery";
    static constexpr double WantSeconds = 30;
    static constexpr double RetrySeconds = 60;
    /// How far into a new hour its state is first read.
    static constexpr int SettleDelaySeconds = 3;

    // The back end's answer, with its fields.
    using StateResult = JsonRecord; ///< ok, reason, hour, numbers, last, recent
    using LastDto = JsonRecord;     ///< hour, win, matched, prize
    using RecentDto = JsonRecord;   ///< hour, win

    using BuyDone = std::function<void(const LotteryBuyOutcome&)>;
    /// Gives the gold back, and answers whether a save that counts now holds it; until then the purchase is kept.
    using GiveBack = std::function<bool(const LotteryRefund&)>;

    /// `nowSeconds` gives the Unix time, the server's when that is known.
    LotteryService(OnlineServices& online, UnheardCalls& unheard, std::function<std::int64_t()> nowSeconds,
                   GiveBack giveBack);

    /// Raised once for each draw, except for one that was long over when the game started.
    Base::Event<const Core::LotteryResult&> Settled;

    void Tick(double now);
    /// Every frame while the lottery page is shown.
    void WantRefresh(double now);
    /// Calls `done` exactly once, after the price has been given back if no ticket was sold; `done` may be empty.
    /// `price` is what the caller took.
    void Buy(int number, std::int64_t price, double now, BuyDone done);

    [[nodiscard]] const std::shared_ptr<const Core::LotterySnapshot>& Snapshot() const { return _snapshot; }
    [[nodiscard]] bool IsBuying() const { return _purchase.IsBusy(); }

    [[nodiscard]] static Core::LotterySnapshot Parse(const StateResult& state);

private:
    [[nodiscard]] bool MayFetch(double now) const;
    Engine::Task<> Fetch(double now);
    Engine::Task<> Purchase(int number, std::int64_t price, double now, BuyDone done);
    /// `unheard`, when given, says whether the call got no answer.
    Engine::Task<LotteryBuyOutcome> Call(FunctionCall call, double now, bool* unheard = nullptr);
    /// Settles the unheard purchases that the back end has been told of.
    void Told(const OnlineSession::AbandonReport& report);
    void Apply(Core::LotterySnapshot state, double now);

    OnlineServices& _online;
    UnheardCalls& _unheard; ///< Of each purchase, the detail is the gold it cost.
    std::function<std::int64_t()> _nowSeconds;
    GiveBack _giveBack;
    std::shared_ptr<const Core::LotterySnapshot> _snapshot;
    double _fetchedAt = -std::numeric_limits<double>::infinity();
    std::optional<std::int64_t> _announcedHour;
    RequestSlot _fetch;
    RequestSlot _purchase;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
