#include "services/LotteryService.h"

#include "base/Errors.h"
#include "base/TaggedLog.h"
#include "core/L.h"
#include "services/FunctionCall.h"
#include "services/online/OnlineServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace Noruk::Game {

using Core::LotteryRules;
using Core::LotterySnapshot;

namespace {

constexpr Base::TaggedLog Log{"Lottery"};
constexpr const char* Endpoint = "Lottery";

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

LotteryService::LotteryService(OnlineServices& online, Engine::Preferences& preferences,
                               std::function<std::int64_t()> nowSeconds)
    : _online(online),
      _preferences(preferences),
      _nowSeconds(std::move(nowSeconds)),
      _snapshot(Status(L::T("서버 연결 중"))) {
    const auto kept = nlohmann::json::parse(preferences.GetString(UnheardBuysKey), nullptr, false);
    for (const auto& buy : kept.is_array() ? kept : nlohmann::json::array()) {
        if (buy.is_array() && buy.size() == 2 && buy[0].is_string() && buy[1].is_string()) {
            _unheardBuys.emplace_back(buy[0].get<std::string>(), buy[1].get<std::string>());
            _online.Functions().GiveUp(_unheardBuys.back().first, _unheardBuys.back().second);
        }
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

void LotteryService::Buy(int number, double now, BuyDone done) {
    if (!done) {
        done = [](const LotteryBuyOutcome&) {};
    }
    if (IsBuying()) {
        done(Refused(L::T("구매 실패")));
    } else if (!_online.IsSignedIn()) {
        done(Refused(L::T("서버 연결 후 구매 가능")));
    } else {
        _purchase.Start(Purchase(number, now, std::move(done)));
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
    co_await Call(FunctionCall(Endpoint).With("action", "state"), now);
}

Engine::Task<> LotteryService::Purchase(int number, double now, BuyDone done) {
    UnheardBuy buy{_online.Authentication().PlayerId(), OnlineSession::NewCallId()};
    FunctionCall call(Endpoint);
    call.With("action", "buy").With("number", number).Under(buy.second, OnlineSession::Unanswered::GiveUp);
    bool unheard = false;
    const LotteryBuyOutcome outcome = co_await Call(std::move(call), now, &unheard);
    if (unheard) {
        KeepUnheard(std::move(buy)); // Before the price is given back.
    }
    done(outcome);
}

// A ticket that the server says it sold is sold, even when the rest of its answer cannot be read.
Engine::Task<LotteryBuyOutcome> LotteryService::Call(FunctionCall call, double now, bool* unheard) {
    LotteryBuyOutcome outcome = Refused(L::T("구매 실패"));
    // An answer shows that the back end was told of the purchases given up before this call began, and of no later one.
    std::vector<UnheardBuy> told;
    std::ranges::copy_if(_unheardBuys, std::back_inserter(told),
                         [this](const UnheardBuy& buy) { return buy.first == _online.Authentication().PlayerId(); });
    try {
        const StateResult answer = co_await call.Send(_online);
        Forget(told);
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

void LotteryService::KeepUnheard(UnheardBuy buy) {
    _unheardBuys.push_back(std::move(buy));
    _preferences.SetString(UnheardBuysKey, nlohmann::json(_unheardBuys).dump());
    _preferences.Save();
}

void LotteryService::Forget(const std::vector<UnheardBuy>& told) {
    const auto wasTold = [&told](const UnheardBuy& buy) { return std::ranges::find(told, buy) != told.end(); };
    if (std::erase_if(_unheardBuys, wasTold) == 0) {
        return;
    }
    if (_unheardBuys.empty()) {
        _preferences.Remove(UnheardBuysKey);
    } else {
        _preferences.SetString(UnheardBuysKey, nlohmann::json(_unheardBuys).dump());
    }
    _preferences.Save();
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
