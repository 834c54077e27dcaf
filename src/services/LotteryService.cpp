#include "services/LotteryService.h"

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/TaggedLog.h"
#include "core/L.h"
#include "services/FunctionCall.h"
#include "services/online/OnlineServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Noruk::Game {

using Core::LotteryRules;
using Core::LotterySnapshot;

namespace {

constexpr Base::TaggedLog Log{"Lottery"};

LotteryBuyOutcome Refused(std::string message) {
    return {.Ok = false, .Message = std::move(message)};
}

LotteryBuyOutcome OutcomeOf(const JsonRecord& answer) {
    if (answer.Bool("ok")) {
        return {.Ok = true};
    }
    const std::string reason = answer.Text("reason");
    if (reason == "closed") {
        return Refused(L::T("추첨 중, 1분부터 판매"));
    }
    if (reason == "bad_number") {
        return Refused(L::T("번호는 1~") + std::to_string(LotteryRules::NumberCount));
    }
    if (reason == "limit") {
        return Refused(L::F("회차당 최대 {0}장", LotteryRules::MaxTicketsPerHour));
    }
    return Refused(L::T("구매 실패"));
}

std::shared_ptr<const LotterySnapshot> Status(std::string text) {
    return std::make_shared<const LotterySnapshot>(LotterySnapshot::Status(std::move(text)));
}

} // namespace

LotteryService::LotteryService(OnlineServices& online, UnheardCalls& unheard, std::function<std::int64_t()> nowSeconds,
                               GiveBack giveBack)
    : _online(online),
      _unheard(unheard),
      _nowSeconds(std::move(nowSeconds)),
      _giveBack(std::move(giveBack)),
      _snapshot(Status(L::T("서버 연결 중"))) {
    _listening +=
        _online.Functions().Abandoned().Subscribe([this](const OnlineSession::AbandonReport& report) { Told(report); });
    for (const UnheardCalls::Call& buy : _unheard.Of(Endpoint)) {
        _online.Functions().GiveUp(buy.Player, buy.Id);
    }
}

void LotteryService::Tick(double now) {
    if (!MayFetch(now)) {
        return;
    }
    const std::int64_t time = _nowSeconds();
    const bool drawn =
        LotteryRules::HourOf(time) > _snapshot->Hour && time % LotteryRules::SecondsPerHour >= SettleDelaySeconds;
    if (drawn || _snapshot->StatusText) {
        _fetch.Start(Fetch(now));
    }
}

void LotteryService::WantRefresh(double now) {
    if (MayFetch(now) && now - _fetchedAt >= WantSeconds) {
        _fetch.Start(Fetch(now));
    }
}

void LotteryService::Buy(int number, std::int64_t price, double now, BuyDone done) {
    if (!done) {
        done = [](const LotteryBuyOutcome&) {};
    }
    if (IsBuying() || !_online.IsSignedIn()) {
        _giveBack({.Gold = price});
        done(Refused(IsBuying() ? L::T("구매 실패") : L::T("서버 연결 후 구매 가능")));
    } else {
        _purchase.Start(Purchase(number, price, now, std::move(done)));
    }
}

LotterySnapshot LotteryService::Parse(const StateResult& state) {
    LotterySnapshot snapshot{.Hour = state.Int64("hour"), .Numbers = state.Ints("numbers")};
    if (snapshot.Hour <= 0) {
        // Taken at its word, such an answer would be out of date at once, and be asked for again in every frame.
        throw Base::FormatError("복권 회차가 없다");
    }
    std::erase_if(snapshot.Numbers, [](int number) { return number < 1 || number > LotteryRules::NumberCount; });
    if (const std::optional<LastDto> last = state.Record("last"); last && last->Int64("hour") > 0) {
        snapshot.Last.emplace(last->Int64("hour"), last->Int("win"), last->Int("matched"), last->Int64("prize"));
    }
    for (const RecentDto& draw : state.Records("recent")) {
        if (const std::int64_t hour = draw.Int64("hour"); hour > 0) {
            snapshot.Recent.push_back({hour, draw.Int("win")});
        }
    }
    return snapshot;
}

bool LotteryService::MayFetch(double now) const {
    return _fetch.IsDue(now) && !IsBuying() && _online.IsSignedIn();
}

Engine::Task<> LotteryService::Fetch(double now) {
    co_await Call(FunctionCall(std::string(Endpoint)).With("action", "state"), now);
}

Engine::Task<> LotteryService::Purchase(int number, std::int64_t price, double now, BuyDone done) {
    const UnheardCalls::Call buy{.Player = _online.Authentication().PlayerId(),
                                 .Operation = std::string(Endpoint),
                                 .Id = OnlineSession::NewCallId(),
                                 .Detail = std::to_string(price)};
    if (!_unheard.Keep(buy)) {
        _giveBack({.Gold = price});
        done(Refused(L::T("구매 실패")));
        co_return;
    }
    FunctionCall call{std::string(Endpoint)};
    call.With("action", "buy").With("number", number).Under(buy.Id, OnlineSession::Unanswered::GiveUp);
    bool unheard = false;
    LotteryBuyOutcome outcome = co_await Call(std::move(call), now, &unheard);
    if (unheard) {
        outcome.Message = L::T("응답 없음  취소되면 골드 돌려줌");
    } else if (outcome.Ok || _giveBack({.CallId = buy.Id, .Gold = price})) {
        _unheard.Forget(buy.Player, buy.Id);
    }
    done(outcome);
}

// A ticket that the server says it sold is sold, even when the rest of its answer cannot be read.
Engine::Task<LotteryBuyOutcome> LotteryService::Call(FunctionCall call, double now, bool* unheard) {
    LotteryBuyOutcome outcome = Refused(L::T("구매 실패"));
    try {
        const StateResult answer = co_await call.Send(_online);
        outcome = OutcomeOf(answer);
        Apply(Parse(answer), now);
        co_return outcome;
    } catch (const FunctionRefused& refusal) {
        Log.Warning("서버 스크립트 오류: {0}", refusal.what());
    } catch (const std::exception& error) {
        Log.Warning("서버 호출 실패: {0}", error.what());
        if (unheard != nullptr) {
            *unheard = IsUnanswered(error);
        }
    }
    _fetch.NotBefore(now + RetrySeconds);
    if (_snapshot->StatusText) {
        _snapshot = Status(L::T("복권 정보를 불러오지 못했습니다"));
    }
    co_return outcome;
}

void LotteryService::Told(const OnlineSession::AbandonReport& report) {
    for (const UnheardCalls::Call& buy : _unheard.Of(Endpoint, report.Player)) {
        if (!report.Told.contains(buy.Id)) {
            continue;
        }
        // A drawn ticket has played, and a purchase kept by an older version has had its price back already.
        const std::int64_t price = Base::ParseInt64(buy.Detail).value_or(0);
        if (!report.Withdrawn.contains(buy.Id) || price <= 0 ||
            _giveBack({.CallId = buy.Id, .Gold = price, .Withdrawn = true})) {
            _unheard.Forget(buy.Player, buy.Id);
        }
    }
}

void LotteryService::Apply(LotterySnapshot state, double now) {
    _snapshot = std::make_shared<const LotterySnapshot>(std::move(state));
    _fetchedAt = now;
    if (const std::int64_t time = _nowSeconds(); LotteryRules::HourOf(time) > _snapshot->Hour) {
        // The server's clock is behind, perhaps for good: the longer the draw is overdue, the less often it is asked.
        const std::int64_t overdue = time - (_snapshot->Hour + 1) * LotteryRules::SecondsPerHour;
        _fetch.NotBefore(now + std::min(static_cast<double>(overdue), RetrySeconds));
    }

    const std::optional<Core::LotteryResult> last = _snapshot->Last;
    if (!last || last->Hour <= _announcedHour) {
        return;
    }
    const bool isNews = _announcedHour || last->Hour == _snapshot->Hour - 1;
    _announcedHour = last->Hour;
    if (isNews) {
        Settled.Raise(*last);
    }
}

} // namespace Noruk::Game
