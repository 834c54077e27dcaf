#pragma once

#include "base/Event.h"
#include "core/LotterySnapshot.h"
#include "engine/Preferences.h"
#include "services/RequestSlot.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Noruk::Game {

class FunctionCall;
class JsonRecord;
class OnlineServices;

struct LotteryBuyOutcome {
    bool Ok = false;
    std::string Message; ///< Why the ticket was not sold; empty when it was.
};

/// The client of the hourly lottery. It reads the state once an hour, more often while the page is shown, and buys
/// tickets. The draw and the prizes are the back end's, and the price is the caller's to take.
///
/// A purchase that heard no answer is reported as failed, its price is given back, and the back end is told to
/// withdraw its ticket before the player's next call. Its id is kept in the preferences until that has surely
/// happened, so that a run that ends first leaves the telling to the next, and the ticket never plays unpaid.
class LotteryService {
public:
    static constexpr std::string_view UnheardBuysKey = "Noruk.Lottery.UnheardBuys";
    static constexpr double WantSeconds = 30;
    static constexpr double RetrySeconds = 60;
    /// How far into a new hour its state is first read.
    static constexpr int SettleDelaySeconds = 3;

    // The back end's answer, with its fields.
    using StateResult = JsonRecord; ///< ok, reason, hour, numbers, last, recent
    using LastDto = JsonRecord;     ///< hour, win, matched, prize
    using RecentDto = JsonRecord;   ///< hour, win

    using BuyDone = std::function<void(const LotteryBuyOutcome&)>;

    /// `nowSeconds` gives the Unix time, the server's when that is known.
    LotteryService(OnlineServices& online, Engine::Preferences& preferences, std::function<std::int64_t()> nowSeconds);

    /// Raised once for each draw, except for one that was long over when the game started.
    Base::Event<const Core::LotteryResult&> Settled;

    void Tick(double now);
    /// Every frame while the lottery page is shown.
    void WantRefresh(double now);
    /// Calls `done` exactly once, so that the caller can always give the price back. `done` may be empty.
    void Buy(int number, double now, BuyDone done);

    [[nodiscard]] const std::shared_ptr<const Core::LotterySnapshot>& Snapshot() const { return _snapshot; }
    [[nodiscard]] bool IsBuying() const { return _purchase.IsBusy(); }

    [[nodiscard]] static Core::LotterySnapshot Parse(const StateResult& state);

private:
    [[nodiscard]] bool MayFetch(double now) const;
    Engine::Task<> Fetch(double now);
    Engine::Task<> Purchase(int number, double now, BuyDone done);
    /// `unheard`, when given, says whether the call got no answer.
    Engine::Task<LotteryBuyOutcome> Call(FunctionCall call, double now, bool* unheard = nullptr);
    /// Of each: the player, the call id.
    using UnheardBuy = std::pair<std::string, std::string>;

    void KeepUnheard(UnheardBuy buy);
    /// After an answer to a call that told the back end of these.
    void Forget(const std::vector<UnheardBuy>& told);
    void Apply(Core::LotterySnapshot state, double now);

    OnlineServices& _online;
    Engine::Preferences& _preferences;
    std::vector<UnheardBuy> _unheardBuys;
    std::function<std::int64_t()> _nowSeconds;
    std::shared_ptr<const Core::LotterySnapshot> _snapshot;
    double _fetchedAt = -std::numeric_limits<double>::infinity();
    std::optional<std::int64_t> _announcedHour;
    RequestSlot _fetch;
    RequestSlot _purchase;
};

} // namespace Noruk::Game
