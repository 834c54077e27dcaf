#include "services/AccountService.h"

#include "base/TaggedLog.h"
#include "base/Text.h"
#include "core/L.h"
#include "services/JwtTime.h"
#include "services/online/OnlineServices.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"Account"};

} // namespace

AccountService::AccountService(OnlineServices& online, Engine::Scheduler& scheduler, Engine::Preferences& preferences,
                               std::function<double()> uptime)
    : _online(online), _scheduler(scheduler), _preferences(preferences), _uptime(std::move(uptime)) {}

void AccountService::Tick(double now) {
    if (!_ready && !_switching && _signIn.IsDue(now)) {
        _signIn.Start(SignIn(now));
    }
}

Engine::Task<bool> AccountService::WaitSignedIn(double timeoutSeconds) {
    if (!_ready && !_signIn.IsBusy()) {
        _signIn.Start(SignIn(_scheduler.GetClock().Now()));
    }
    auto ended = _scheduler.Until([this] { return !_signIn.IsBusy(); }, timeoutSeconds);
    co_await std::move(ended);
    co_return _ready;
}

bool AccountService::IsSignedIn() const {
    return _ready && _online.IsSignedIn();
}

std::string_view AccountService::PlayerId() const {
    return IsSignedIn() ? std::string_view(_online.Authentication().PlayerId()) : std::string_view();
}

std::string_view AccountService::PlayerName() const {
    return IsSignedIn() ? std::string_view(_online.Authentication().PlayerName()) : std::string_view();
}

std::optional<double> AccountService::TryGetServerTime(double uptimeSeconds) const {
    if (!_timeAtSignIn) {
        return std::nullopt;
    }
    return static_cast<double>(_timeAtSignIn->Seconds) + std::max(0.0, uptimeSeconds - _timeAtSignIn->Uptime);
}

std::optional<std::string> AccountService::LinkRefusal() const {
    if (!IsSignedIn()) {
        return L::T("서버 연결 후 가입 가능");
    }
    if (_username) {
        return L::T("이미 가입한 계정  아이디 ") + *_username;
    }
    return Busy() ? std::optional(L::T("처리 중")) : std::nullopt;
}

void AccountService::Link(std::string username, std::string password, LinkDone done) {
    if (!done) {
        done = [](bool, const std::string&) {};
    }
    if (const auto refusal = LinkRefusal()) {
        done(false, *refusal);
        return;
    }
    _link.Start(AddUsername(std::move(username), std::move(password), std::move(done)));
}

Engine::Task<std::optional<std::string>> AccountService::Switch(std::string username, std::string password) {
    if (!IsSignedIn()) {
        co_return L::T("서버 연결 후 로그인 가능");
    }
    if (Busy()) {
        co_return L::T("처리 중");
    }
    const std::string previous(PlayerId());
    _switching = true;
    _ready = false;
    _online.Authentication().SignOut();

    std::optional<std::string> refusal;
    try {
        co_await _online.Authentication().SignInWithUsernamePassword(username, std::move(password));
    } catch (const std::exception& error) {
        Log.Warning("로그인 실패({0}): {1}", username, error.what());
        refusal = Describe(error.what(), L::T("로그인 실패"));
    }

    if (refusal) {
        co_await ReturnTo(previous);
    } else {
        co_await FinishSwitch(username);
        Log.Info("계정 전환 {0} → {1} 아이디 {2}", previous, PlayerId(), _username.value_or(username));
    }
    _switching = false;
    co_return refusal;
}

std::string AccountService::Describe(std::string_view message, std::string fallback) {
    const std::string text = Base::ToLower(message);
    const auto says = [&](auto... words) { return (Base::Contains(text, words) || ...); };

    if (says("exist", "already", "taken")) {
        return L::T("이미 쓰는 아이디");
    }
    if (says("invalid") && says("username")) {
        return L::T("아이디 규칙에 맞지 않음");
    }
    if (says("password") && says("invalid", "weak", "requirement")) {
        return L::T("비밀번호 규칙에 맞지 않음");
    }
    if (says("401", "unauthorized", "credential", "not found", "wrong")) {
        return L::T("아이디 또는 비밀번호가 맞지 않음");
    }
    if ((says("provider") && says("disabled")) || says("not enabled")) {
        return L::T("서버에서 아이디 가입이 꺼져 있음");
    }
    return fallback;
}

Engine::Task<> AccountService::SignIn(double now) {
    try {
        if (!_online.IsInitialized()) {
            co_await _online.Initialize();
        }
        if (!_online.Authentication().IsSignedIn()) {
            co_await _online.Authentication().SignInAnonymously();
            RememberServerTime();
        }
        co_await AfterSignIn();
        Log.Info("로그인 {0} ({1}) {2}", PlayerName(), PlayerId(), _username ? "아이디 " + *_username : "익명");
    } catch (const std::exception& error) {
        _signInFailed = true;
        _addressIsInsecure = HasCode(error, "insecure_address");
        _signIn.NotBefore(now + RetrySeconds);
        Log.Warning("로그인 실패: {0}", error.what());
    }
}

Engine::Task<> AccountService::AfterSignIn() {
    co_await _online.Authentication().GetPlayerName();
    PlayerInfo info = co_await _online.Authentication().GetPlayerInfo();
    BecomeReady(std::move(info.Username));
}

Engine::Task<> AccountService::AddUsername(std::string username, std::string password, LinkDone done) {
    try {
        co_await _online.Authentication().AddUsernamePassword(username, std::move(password));
    } catch (const std::exception& error) {
        Log.Warning("가입 실패: {0}", error.what());
        done(false, Describe(error.what(), L::T("가입 실패")));
        co_return;
    }
    _username = username;
    RememberLinked();
    Log.Info("가입 — 아이디 {0} ({1})", username, PlayerId());
    done(true, L::T("가입 완료  아이디 ") + username);
}

// The device already keeps the new player's sign-in, so there is no way back and nothing here may fail the switch.
Engine::Task<> AccountService::FinishSwitch(std::string username) {
    RememberServerTime();
    try {
        co_await AfterSignIn();
    } catch (const std::exception& error) {
        Log.Warning("전환한 계정의 정보를 읽지 못했다: {0}", error.what());
        BecomeReady(std::move(username));
    }
}

Engine::Task<> AccountService::ReturnTo(std::string previous) {
    try {
        co_await _online.Authentication().SignInAnonymously();
        co_await AfterSignIn();
        if (PlayerId() != previous) {
            Log.Warning("전 플레이어로 돌아가지 못했다 — {0} → {1}", previous, PlayerId());
        }
    } catch (const std::exception& error) {
        _signInFailed = true;
        Log.Warning("전 플레이어로 다시 로그인하지 못했다: {0}", error.what());
    }
}

void AccountService::BecomeReady(std::string username) {
    _username = username.empty() ? std::nullopt : std::optional(std::move(username));
    RememberLinked();
    _signInFailed = false;
    _ready = true;
}

void AccountService::RememberServerTime() {
    if (const auto issuedAt = JwtTime::TryGetIssuedAt(_online.Authentication().AccessToken())) {
        _timeAtSignIn = ServerTime{*issuedAt, _uptime()};
    } else {
        Log.Warning("로그인 토큰에서 서버 시각을 읽지 못했다 — 꺼져 있던 시간은 PC 시계로 잰다");
    }
}

void AccountService::RememberLinked() {
    if (_username) {
        _preferences.SetString(LinkedKey, _online.Authentication().PlayerId());
    } else {
        _preferences.Remove(LinkedKey);
    }
    _preferences.Save();
}

} // namespace Noruk::Game
