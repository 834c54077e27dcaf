#include "app/online/CloudRestore.h"

#include "app/DriverLog.h"
#include "core/L.h"
#include "core/SaveSyncRules.h"
#include "services/AccountService.h"
#include "services/CloudSaveSync.h"
#include "session/SaveService.h"

namespace Noruk::Game {

Engine::Task<std::optional<std::string>> CloudRestore::AtStart() {
    const bool wasLinked = _account.LinkedHint();
    if (!wasLinked && !_cloud.Mark().IsSet()) {
        co_return std::nullopt;
    }
    const bool signedIn = co_await _account.WaitSignedIn(SignInWaitSeconds);
    if (!signedIn) {
        StayOffTheCloud();
        co_return _account.AddressIsInsecure() ? L::T("서버 주소가 https가 아님  이 PC의 세이브로 시작")
                                               : L::T("서버 연결 실패  이 PC의 세이브로 시작");
    }

    _cloud.Mark().SettleSwitch(_account.PlayerId());
    if (!_account.IsLinked()) {
        if (wasLinked) {
            DriverLog.Info("아이디가 붙어 있던 PC인데 지금 플레이어는 익명이다(세션이 지워졌다) — 이 PC 세이브로 시작");
        }
        _cloud.Mark().Clear(); // An anonymous player has no cloud save to be apart from.
        co_return std::nullopt;
    }

    try {
        const std::optional<CloudSaveEnvelope> cloud = co_await _cloud.Download();
        co_return cloud ? StartFromEither(*cloud) : StartWithoutCloudSave();
    } catch (const std::exception& error) {
        DriverLog.Warning("클라우드 세이브 확인 실패 — 이 PC 세이브로 시작하고 이번 실행은 올리지 않는다: {0}",
                          error.what());
    }
    StayOffTheCloud();
    co_return _cloud.CloudCopyTooLong() ? L::T("클라우드 세이브가 너무 큼  이 PC의 세이브로 시작")
                                        : L::T("클라우드 연결 실패  이번 실행은 이 PC에만 저장");
}

Engine::Task<> CloudRestore::AfterSwitch() {
    _cloud.Mark().SettleSwitch(_account.PlayerId());
    if (!_cloud.Mark().IsForeign()) {
        co_return; // The account is this player's own: a sign-up had gone through without its answer arriving.
    }

    std::optional<CloudSaveEnvelope> cloud;
    bool cloudIsEmpty = false;
    try {
        cloud = co_await _cloud.Download();
        cloudIsEmpty = !cloud;
    } catch (const std::exception& error) {
        DriverLog.Warning("전환한 계정의 클라우드 세이브를 읽지 못했다 — 다시 켤 때 다시 읽는다: {0}", error.what());
    }

    const bool replaced = cloud && _saves.ReplaceWithCloud(cloud->json);
    const bool retired = !replaced && _saves.Retire();
    if (replaced || (retired && cloudIsEmpty)) {
        _cloud.Attach();
    }
    DriverLog.Info("계정 전환 — 아이디 {0}, {1} 다시 띄운다", _account.Username().value_or(""),
                   replaced ? "클라우드 세이브(" + cloud->device + ")로" : "새 세이브로");
}

std::optional<std::int64_t> CloudRestore::LocalSavedAt() {
    const SaveService::Loaded local = _saves.Load();
    if (local.IsNew) {
        return std::nullopt;
    }
    return local.Data.savedUnixSeconds >= 1 ? local.Data.savedUnixSeconds : local.Data.lastSeenUnixSeconds;
}

std::optional<std::string> CloudRestore::StartWithoutCloudSave() {
    DriverLog.Info("클라우드에 세이브가 없다 — 이 PC 세이브로 시작");
    if (_cloud.Mark().IsForeign() && !_saves.Retire()) {
        StayOffTheCloud();
        return L::T("클라우드 연결 실패  이번 실행은 이 PC에만 저장");
    }
    _cloud.Attach();
    return std::nullopt;
}

std::optional<std::string> CloudRestore::StartFromEither(const CloudSaveEnvelope& cloud) {
    const std::optional<std::int64_t> localSavedAt = LocalSavedAt();
    const bool localCounts = localSavedAt && !_cloud.Mark().IsSet();
    const std::string knownLock = _cloud.KnownLock();
    const bool keepLocal = Core::SaveSyncRules::Choose(true, _cloud.CloudLock(), cloud.savedAt, localCounts,
                                                       localSavedAt.value_or(0), knownLock) == Core::SaveChoice::Local;
    DriverLog.Info("클라우드 세이브 {0} {1} / 이 PC {2} / 잠금 {3} → {4}", cloud.device, cloud.savedAt,
                   localSavedAt.value_or(0), knownLock == _cloud.CloudLock() ? "같음" : "다름",
                   keepLocal ? "Local" : "Cloud");
    if (keepLocal) {
        _cloud.Attach();
        _takesOver = !_cloud.WroteHere(cloud);
        return std::nullopt;
    }

    // Should the file stay, this run's saves would make it the newer one; the mark keeps it from winning next time.
    _cloud.Mark().SetStale();
    if (!_saves.ReplaceWithCloud(cloud.json)) {
        _cloud.BlockUploads();
        return L::T("클라우드 세이브를 읽지 못함  이 PC의 세이브로 시작");
    }
    _cloud.Attach();
    _takesOver = true;
    return L::T("다른 PC(") + cloud.device + L::T(")의 세이브로 이어서");
}

void CloudRestore::StayOffTheCloud() {
    _cloud.BlockUploads();
    if (!LocalSavedAt()) {
        _cloud.Mark().SetStale(); // The blank save that this run begins will be newer than the real one.
    }
}

} // namespace Noruk::Game
