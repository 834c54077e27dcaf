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

} // namespace

MailService::MailService(OnlineServices& online, UnheardCalls& unheard)
    : _online(online), _unheard(unheard), _snapshot(MailSnapshot::Status(L::T("서버 연결 중"))) {}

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
    if (std::optional<UnheardClaim> unheard = OwnUnheardClaim()) {
        _claim.Start(RepeatThenClaim(std::move(*unheard), std::move(mailId), std::move(done)));
        return;
    }
    UnheardClaim claim = NewClaim(std::move(mailId));
    if (!_unheard.Keep(claim)) {
        done({.Error = L::T("받기 실패")});
        return;
    }
    _claim.Start(Settle(std::move(claim), std::move(done), Telling::All));
}

void MailService::ResumeClaim(double now, ClaimDone done) {
    std::optional<UnheardClaim> unheard = _claim.IsDue(now) && _online.IsSignedIn() ? OwnUnheardClaim() : std::nullopt;
    if (unheard) {
        _claim.NotBefore(now + RetrySeconds);
        _claim.Start(Settle(
            std::move(*unheard), done ? std::move(done) : [](const MailClaimOutcome&) { return true; },
            Telling::Grants));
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

std::optional<MailService::UnheardClaim> MailService::OwnUnheardClaim() const {
    const std::vector<UnheardClaim> own = _unheard.Of(ClaimEndpoint, _online.Authentication().PlayerId());
    return own.empty() ? std::nullopt : std::optional(own.front());
}

MailService::UnheardClaim MailService::NewClaim(std::string mailId) const {
    return {.Player = _online.Authentication().PlayerId(),
            .Operation = std::string(ClaimEndpoint),
            .Id = OnlineSession::NewCallId(),
            .Detail = std::move(mailId)};
}

Engine::Task<> MailService::Settle(UnheardClaim claim, ClaimDone done, Telling telling) {
    co_await Collect(std::move(claim), std::move(done), telling);
}

Engine::Task<> MailService::RepeatThenClaim(UnheardClaim earlier, std::string mailId, ClaimDone done) {
    if (!co_await Collect(std::move(earlier), done, Telling::Grants)) {
        done({.Error = L::T("받기 실패")});
        co_return;
    }
    UnheardClaim claim = NewClaim(std::move(mailId));
    if (!_unheard.Keep(claim)) {
        done({.Error = L::T("받기 실패")});
        co_return;
    }
    co_await Collect(std::move(claim), std::move(done), Telling::All);
}

Engine::Task<bool> MailService::Collect(UnheardClaim claim, ClaimDone done, Telling telling) {
    MailClaimOutcome outcome{.CallId = claim.Id};
    bool unheard = false;
    try {
        FunctionCall call{std::string(ClaimEndpoint)};
        call.With("mailId", claim.Detail).Under(claim.Id, OnlineSession::Unanswered::Repeat);
        if (SavesGoToCloud()) {
            call.With("installId", _online.Authentication().InstallId());
        }
        const ClaimResult answer = co_await call.Send(_online);
        outcome.Granted = Parse(answer.Records("granted"));
        Remove(outcome.Granted);
        Log.Info("받음 {0}통 ({1})", outcome.Granted.size(), claim.Detail.empty() ? "모두" : claim.Detail);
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
        _unheard.Forget(claim.Player, claim.Id);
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
