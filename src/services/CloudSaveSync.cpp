#include "services/CloudSaveSync.h"

#include "base/TaggedLog.h"
#include "services/AccountService.h"
#include "services/online/OnlineServices.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"CloudSave"};

/// A flush that used up its time waiting for an earlier upload still gives its own a moment.
constexpr double LeastFlushSeconds = 0.1;

std::string LockKey(std::string_view playerId) {
    return std::string(CloudSaveSync::LockKeyPrefix).append(playerId);
}

} // namespace

CloudSaveSync::CloudSaveSync(OnlineServices& online, const AccountService& account, Engine::Scheduler& scheduler,
                             Engine::Preferences& preferences, std::string device)
    : _online(online),
      _account(account),
      _scheduler(scheduler),
      _preferences(preferences),
      _device(std::move(device)),
      _mark(preferences),
      _loads(scheduler) {}

void CloudSaveSync::Queue(std::string json, std::int64_t savedAt, std::vector<std::string> credited) {
    if (_takenOver || json.empty() || !_account.IsLinked()) {
        return;
    }
    BindPlayer();
    _pending = CloudSaveEnvelope{.device = _device,
                                 .installId = _online.Authentication().InstallId(),
                                 .savedAt = savedAt,
                                 .json = std::move(json)};
    _pendingCredited = std::move(credited);
}

void CloudSaveSync::Tick(double now) {
    const bool hurried =
        _hurried && !_uploadFailed && !_upload.IsBusy() && now >= _lastStartedAt + HurriedSpacingSeconds;
    if (_pending && (_upload.IsDue(now) || hurried)) {
        StartUpload(now);
    }
}

Engine::Task<> CloudSaveSync::Flush(double timeoutSeconds) {
    if (!MayUpload()) {
        co_return;
    }
    const Engine::Clock& clock = _scheduler.GetClock();
    const double deadline = clock.RealTime() + timeoutSeconds;
    const std::function<bool()> idle = [this] { return !_upload.IsBusy(); };

    co_await _scheduler.Until(idle, timeoutSeconds);
    if (idle()) {
        StartUpload(clock.Now());
        co_await _scheduler.Until(idle, std::max(LeastFlushSeconds, deadline - clock.RealTime()));
    }
}

Engine::Task<std::optional<CloudSaveEnvelope>> CloudSaveSync::Download() {
    BindPlayer();
    _cloudCopyTooLong = false;
    std::optional<CloudItem> item;
    try {
        item = co_await LoadItem(true);
    } catch (const std::exception& error) {
        _cloudCopyTooLong = HasCode(error, "answer_too_long");
        throw;
    }
    _lock = item ? item->OwnLock : std::string();
    _copyLock = item ? item->WriteLock : std::string();
    co_return item ? CloudSaveEnvelope::Parse(item->Value) : std::nullopt;
}

void CloudSaveSync::Attach() {
    if (!_lock.empty()) {
        _preferences.SetString(LockKey(_playerId), _lock);
    }
    _mark.Clear(); // Writes both preferences in one step.
}

std::string CloudSaveSync::KnownLock() const {
    return _preferences.GetString(LockKey(_account.PlayerId()));
}

bool CloudSaveSync::WroteHere(const CloudSaveEnvelope& copy) const {
    return copy.WrittenBy(_online.Authentication().InstallId(), _device);
}

bool CloudSaveSync::MayUpload() const {
    return !_takenOver && !_uploadsBlocked && !_mark.IsSet() && _account.IsSignedIn() && _account.IsLinked();
}

// Being signed out for a while, as in a switch that is refused, is no change of player.
void CloudSaveSync::BindPlayer() {
    if (_account.IsSignedIn() && _account.PlayerId() != _playerId) {
        _playerId = _account.PlayerId();
        _lock.clear();
        _copyLock.clear();
        _pending.reset();
    }
}

void CloudSaveSync::StartUpload(double now) {
    BindPlayer();
    if (_pending && MayUpload()) {
        _hurried = false;
        _lastStartedAt = now;
        _upload.Start(Upload(*std::exchange(_pending, std::nullopt), std::move(_pendingCredited), now));
    }
}

// An upload may outlast a switch of accounts; what becomes of it then says nothing about the new player's save.
Engine::Task<> CloudSaveSync::Upload(CloudSaveEnvelope save, std::vector<std::string> credited, double now) {
    const std::string player = _playerId;
    bool refused = false;
    try {
        // With no lock, the store accepts only a first copy: a save never lands on one that this run has not seen.
        const std::string lock = co_await _online.Cloud().Save(Key, save.Write(), _lock, credited);
        _preferences.SetString(LockKey(player), lock);
        _preferences.Save();
        _upload.NotBefore(now + IntervalSeconds);
        _retrySeconds = FirstRetrySeconds;
        if (player == _playerId) {
            _lock = lock;
            _copyLock = lock;
            _uploadFailed = false;
            _lastUploadAt = save.savedAt;
        }
    } catch (const WriteConflictError& error) {
        Log.Warning("잠금 충돌 — 다른 PC가 이 계정으로 접속했다: {0}", error.what());
        refused = true;
    } catch (const std::exception& error) {
        Log.Warning("올리기 실패: {0}", error.what());
        _upload.NotBefore(now + _retrySeconds);
        _retrySeconds = std::min(2 * _retrySeconds, RetrySeconds);
        _uploadFailed = true;
        if (player == _playerId && !_pending) {
            _pending = std::move(save);
            _pendingCredited = std::move(credited);
        }
    }
    if (refused && player == _playerId) {
        co_await GiveWay();
    }
}

// The winner's copy is read only for its computer's name. Its lock is not this machine's to take.
Engine::Task<> CloudSaveSync::GiveWay() {
    _takenOver = true;
    _pending.reset();
    _mark.SetStale();

    std::optional<std::string> winner;
    try {
        const std::optional<CloudItem> item = co_await LoadItem(false);
        const auto envelope = item ? CloudSaveEnvelope::Parse(item->Value) : std::nullopt;
        if (envelope && !envelope->device.empty()) {
            winner = envelope->device;
        }
    } catch (const std::exception&) {
        // The takeover stands without a name.
    }
    Conflict.Raise(winner);
}

Engine::Task<std::optional<CloudItem>> CloudSaveSync::LoadItem(bool take) {
    auto inTime = co_await _loads.Within(DownloadTimeoutSeconds, _online.Cloud().Load(Key, take));
    if (!inTime) {
        throw std::runtime_error("클라우드 세이브 읽기 시간 초과");
    }
    co_return std::move(*inTime);
}

} // namespace Noruk::Game
