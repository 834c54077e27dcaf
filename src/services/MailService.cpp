#include "services/MailService.h"

#include "base/TaggedLog.h"
#include "core/L.h"
#include "services/FunctionCall.h"
#include "services/online/OnlineServices.h"
#include "services/online/OnlineSession.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Noruk::Game {

using Core::MailItem;

namespace {

constexpr Base::TaggedLog Log{"Mail"};
constexpr const char* FetchEndpoint = "FetchMail";
constexpr const char* ClaimEndpoint = "ClaimMail";

} // namespace

MailService::MailService(OnlineServices& online, Engine::Preferences& preferences)
    : _online(online), _preferences(preferences), _snapshot(MailSnapshot::Status(L::T("서버 연결 중"))) {
    auto kept = nlohmann::json::parse(preferences.GetString(UnheardClaimKey), nullptr, false);
    if (kept.is_object()) {
        kept = nlohmann::json::array({std::move(kept)}); // A lone object is one player's claim.
    }
    for (const auto& claim : kept.is_array() ? kept : nlohmann::json::array()) {
        const auto text = [&claim](const char* key) {
            const auto found = claim.is_object() ? claim.find(key) : claim.end();
            return found != claim.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        if (!text("player").empty() && !text("call").empty()) {
            _unheard.push_back({text("player"), text("call"), text("mail")});
        }
    }
}

void MailService::Tick(double now) {
    if (_fetch.IsDue(now) && _online.IsSignedIn()) {
        _fetch.Start(Fetch(now));
    }
}

// After a failure the schedule retries by itself; an open tab would otherwise ask again in every frame.
void MailService::WantRefresh(double now) {
    if (!_fetchFailed) {
        RefreshWhenOlder(WantSeconds, now);
    }
}

void MailService::Claim(std::string mailId, ClaimDone done) {
    if (IsClaiming()) {
        return;
    }
    if (!done) {
        done = [](const MailClaimOutcome&) { return true; };
    }
    if (!_online.IsSignedIn()) {
        done({.Error = L::T("서버 연결 후 받기 가능")});
        return;
    }
    if (const UnheardClaim* unheard = OwnUnheardClaim()) {
        _claim.Start(RepeatThenClaim(*unheard, std::move(mailId), std::move(done)));
        return;
    }
    UnheardClaim claim{_online.Authentication().PlayerId(), OnlineSession::NewCallId(), std::move(mailId)};
    Keep(claim);
    _claim.Start(Settle(std::move(claim), std::move(done), Telling::All));
}

void MailService::ResumeClaim(double now, ClaimDone done) {
    const UnheardClaim* unheard = _claim.IsDue(now) && _online.IsSignedIn() ? OwnUnheardClaim() : nullptr;
    if (unheard) {
        _claim.NotBefore(now + RetrySeconds);
        _claim.Start(Settle(
            *unheard, done ? std::move(done) : [](const MailClaimOutcome&) { return true; }, Telling::Grants));
    }
}

std::vector<MailItem> MailService::Parse(const std::vector<MailDto>& records) {
    std::vector<MailItem> mails;
    for (const MailDto& mail : records) {
        std::string id = mail.Text("id");
        if (id.empty()) {
            continue;
        }
        std::vector<Core::MailReward> rewards;
        for (const MailRewardDto& reward : mail.Records("rewards")) {
            rewards.push_back(Core::MailReward::Parse(reward.Text("type"), reward.Text("id"), reward.Int64("count")));
        }
        mails.emplace_back(std::move(id), mail.Text("title"), mail.Text("body"), mail.Int64("until"),
                           std::move(rewards));
    }
    return mails;
}

void MailService::RefreshWhenOlder(double seconds, double now) {
    if (now - _fetchedAt >= seconds && !_fetch.IsBusy() && _online.IsSignedIn()) {
        _fetch.Start(Fetch(now));
    }
}

Engine::Task<> MailService::Fetch(double now) {
    try {
        const FetchResult answer = co_await FunctionCall(FetchEndpoint).Send(_online);
        Show(Parse(answer.Records("mails")));
        _fetch.NotBefore(now + RefreshSeconds);
        _fetchedAt = now;
        _fetchFailed = false;
        co_return;
    } catch (const FunctionRefused& refusal) {
        Log.Warning("서버 스크립트 오류: {0}", refusal.what());
    } catch (const std::exception& error) {
        Log.Warning("읽기 실패: {0}", error.what());
    }
    _fetch.NotBefore(now + RetrySeconds);
    _fetchFailed = true;
    if (_snapshot->StatusText) {
        _snapshot = MailSnapshot::Status(L::T("우편을 불러오지 못했습니다"));
    }
}

const MailService::UnheardClaim* MailService::OwnUnheardClaim() const {
    const auto own = std::ranges::find(_unheard, _online.Authentication().PlayerId(), &UnheardClaim::Player);
    return own != _unheard.end() ? &*own : nullptr;
}

void MailService::Keep(UnheardClaim claim) {
    std::erase_if(_unheard, [&claim](const UnheardClaim& kept) { return kept.Player == claim.Player; });
    _unheard.push_back(std::move(claim));
    SaveUnheard();
}

void MailService::Forget(const std::string& player) {
    std::erase_if(_unheard, [&player](const UnheardClaim& kept) { return kept.Player == player; });
    SaveUnheard();
}

void MailService::SaveUnheard() {
    if (_unheard.empty()) {
        _preferences.Remove(UnheardClaimKey);
    } else {
        nlohmann::json kept = nlohmann::json::array();
        for (const UnheardClaim& claim : _unheard) {
            kept.push_back({{"player", claim.Player}, {"call", claim.CallId}, {"mail", claim.MailId}});
        }
        _preferences.SetString(UnheardClaimKey, kept.dump());
    }
    _preferences.Save();
}

Engine::Task<> MailService::Settle(UnheardClaim claim, ClaimDone done, Telling telling) {
    co_await Collect(std::move(claim), std::move(done), telling);
}

Engine::Task<> MailService::RepeatThenClaim(UnheardClaim earlier, std::string mailId, ClaimDone done) {
    if (!co_await Collect(std::move(earlier), done, Telling::Grants)) {
        done({.Error = L::T("받기 실패")});
        co_return;
    }
    UnheardClaim claim{_online.Authentication().PlayerId(), OnlineSession::NewCallId(), std::move(mailId)};
    Keep(claim);
    co_await Collect(std::move(claim), std::move(done), Telling::All);
}

Engine::Task<bool> MailService::Collect(UnheardClaim claim, ClaimDone done, Telling telling) {
    MailClaimOutcome outcome{.CallId = claim.CallId};
    bool unheard = false;
    try {
        FunctionCall call(ClaimEndpoint);
        call.With("mailId", claim.MailId).Under(claim.CallId, OnlineSession::Unanswered::Repeat);
        const ClaimResult answer = co_await call.Send(_online);
        outcome.Granted = Parse(answer.Records("granted"));
        Remove(outcome.Granted);
        Log.Info("받음 {0}통 ({1})", outcome.Granted.size(), claim.MailId.empty() ? "모두" : claim.MailId);
        if (outcome.Granted.empty()) {
            outcome.Error = L::T("받을 우편 없음");
        }
    } catch (const FunctionRefused& refusal) {
        Log.Warning("받기 서버 오류: {0}", refusal.what());
        outcome.Error = L::T("받기 실패");
    } catch (const std::exception& error) {
        Log.Warning("받기 실패: {0}", error.what());
        outcome.Error = L::T("받기 실패");
        // A call without an answer may have claimed something. A refusal says nothing of an earlier try under the same
        // id, and one for coming too soon will not stand for long, so it is repeated too; others would stand for ever.
        unheard = IsUnanswered(error) || HasCode(error, "too_fast");
    }
    // Credited and saved before it is forgotten: a crash or a refused save repeats the claim rather than losing its
    // mail, and the caller knows a repeat of what it has credited by the call id.
    bool settled = !unheard;
    if (!outcome.Granted.empty()) {
        settled = done(outcome);
    } else if (telling == Telling::All) {
        done(outcome);
    }
    if (settled) {
        Forget(claim.Player);
    }
    co_return settled;
}

void MailService::Show(std::vector<MailItem> mails) {
    const std::size_t knownBefore = _known.size();
    for (const MailItem& mail : mails) {
        _known.insert(mail.Id);
    }
    _snapshot = std::make_shared<const MailSnapshot>(MailSnapshot{.Mails = std::move(mails)});
    if (_known.size() > knownBefore) {
        Arrived.Raise(static_cast<int>(_known.size() - knownBefore));
    }
}

void MailService::Remove(const std::vector<MailItem>& granted) {
    MailSnapshot rest = *_snapshot;
    const auto isGranted = [&](const MailItem& mail) {
        return std::ranges::find(granted, mail.Id, &MailItem::Id) != granted.end();
    };
    if (std::erase_if(rest.Mails, isGranted) > 0) {
        _snapshot = std::make_shared<const MailSnapshot>(std::move(rest));
    }
}

} // namespace Noruk::Game
