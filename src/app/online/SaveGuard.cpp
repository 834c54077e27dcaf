#include "app/online/SaveGuard.h"

#include "app/DriverLog.h"
#include "app/DurationText.h"
#include "core/L.h"
#include "services/AccountService.h"
#include "services/CloudSaveSync.h"
#include "ui/NoticeText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace Noruk::Game {

namespace {

/// An upload younger than this was "just now".
constexpr double JustNowSeconds = 60;

} // namespace

SaveGuard::SaveGuard(const AccountService& account, CloudSaveSync& cloud, Engine::Scheduler& scheduler,
                     DriverHooks hooks)
    : _account(account),
      _cloud(cloud),
      _scheduler(scheduler),
      _clock(scheduler.GetClock()),
      _hooks(std::move(hooks)),
      _flushes(scheduler) {
    _listening += cloud.Conflict.Subscribe([this](const std::optional<std::string>& device) { OnTakenOver(device); });
}

void SaveGuard::Tick(double now) {
    // After a refused switch, who is playing is known only when the sign-in is back, which may take a while.
    if (!_switching && _account.IsSignedIn()) {
        _cloud.Mark().SettleSwitch(_account.PlayerId());
    }
    if (_quitAt && now >= *_quitAt) {
        _hooks.Quit();
    } else if (_quitAt) {
        TellCountdown(now);
    }
}

bool SaveGuard::MaySave() const {
    return !_switching && !_cloud.TakenOver();
}

std::string SaveGuard::StatusText() const {
    if (_cloud.TakenOver()) {
        return L::T("다른 PC에서 로그인  저장 중지");
    }
    if (_switching) {
        return L::T("계정 전환 중");
    }
    if (LastWriteFailed()) {
        return L::T("이 PC에 저장 실패");
    }
    if (!_account.IsSignedIn()) {
        if (_account.AddressIsInsecure()) {
            return L::T("서버 주소가 https가 아님  이 PC에만 저장");
        }
        return _account.SignInFailed() ? L::T("서버 연결 실패  이 PC에만 저장") : L::T("서버 연결 중");
    }
    return _account.IsLinked() ? UploadStatusText() : L::T("이 PC에만 저장  가입하면 클라우드에도");
}

Engine::Task<bool> SaveGuard::BeginSwitch() {
    _hooks.Persist();
    _switching = true;
    co_await _cloud.Flush(FlushSeconds);
    _switching = !_cloud.TakenOver() && _account.IsSignedIn() && _cloud.Mark().BeginSwitch(_account.PlayerId());
    co_return _switching;
}

bool SaveGuard::MayQuit() {
    if (_quitFlushing || !MaySave()) {
        return true;
    }
    _hooks.Persist();
    if (!IsTrading() && (!_cloud.HasPending() || !_cloud.MayUpload())) {
        return true;
    }
    _quitFlushing = true;
    _flushes.Run(FlushThenQuit());
    return false;
}

void SaveGuard::OnPause() {
    if (MaySave()) {
        _hooks.Persist();
        _flushes.Run(FlushInBackground());
    }
}

void SaveGuard::OnTakenOver(const std::optional<std::string>& device) {
    if (_quitAt) {
        return; // The run is already on its way out, and keeps the moment it set.
    }
    const double now = _clock.Now();
    _quitAt = now + TakeoverQuitSeconds;
    const std::string who = device ? L::F("다른 PC({0})", *device) : L::T("다른 PC");
    DriverLog.Info("{0}에서 이 계정으로 로그인 — 저장을 멈추고 {1}초 뒤 닫는다", who, TakeoverQuitSeconds);
    _takenOverBy = device;
    TellCountdown(now);
}

void SaveGuard::TellCountdown(double now) {
    const double left = *_quitAt - now;
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds != std::exchange(_secondsTold, seconds)) {
        // It stands a moment past the end, so that it never fades before the window closes.
        _hooks.Stand(NoticeText::Takeover(_takenOverBy, seconds), left + 1);
    }
}

Engine::Task<> SaveGuard::FlushThenQuit() {
    const double deadline = _clock.RealTime() + FlushSeconds;
    const std::function<bool()> settled = [this] { return !IsTrading(); };
    co_await _scheduler.Until(settled, FlushSeconds);
    try {
        co_await _cloud.Flush(std::max(0.0, deadline - _clock.RealTime()));
    } catch (const std::exception& error) {
        DriverLog.Warning("끝내기 전 올리기 실패: {0}", error.what());
    }
    _hooks.Quit();
}

Engine::Task<> SaveGuard::FlushInBackground() {
    try {
        co_await _cloud.Flush(FlushSeconds);
    } catch (const std::exception& error) {
        DriverLog.Warning("뒤로 가며 올리기 실패: {0}", error.what());
    }
}

std::string SaveGuard::UploadStatusText() const {
    if (_cloud.UploadsBlocked()) {
        return _cloud.CloudCopyTooLong() ? L::T("클라우드 세이브가 너무 큼  이번 실행은 이 PC에만 저장")
                                         : L::T("클라우드 연결 실패  이번 실행은 이 PC에만 저장");
    }
    if (_cloud.UploadFailed()) {
        return L::T("클라우드 올리기 실패  다시 시도 중");
    }
    if (_cloud.LastUploadAt() <= 0) {
        return _cloud.HasPending() ? L::T("클라우드 올리는 중") : L::T("클라우드 연결됨");
    }
    const double age = _clock.UnixSeconds() - static_cast<double>(_cloud.LastUploadAt());
    return age < JustNowSeconds ? L::T("클라우드 저장 방금") : L::T("클라우드 저장 ") + DurationText(age) + L::T(" 전");
}

} // namespace Noruk::Game
