#pragma once

#include "base/Event.h"
#include "engine/TaskScope.h"
#include "services/CloudSaveEnvelope.h"
#include "services/DetachedMark.h"
#include "services/RequestSlot.h"

#include <limits>

namespace Noruk::Game {

class AccountService;
class OnlineServices;
struct CloudItem;

/// Mirrors the save of a player with a username into the cloud. Every write carries the lock of the copy that this run
/// last read or wrote, or took when it read; when the store refuses it, another computer has the account, and uploads
/// stop for good.
///
/// It only offers the means. Which save a run starts from is decided by `CloudRestore`.
class CloudSaveSync {
public:
    static constexpr const char* Key = "save";
    static constexpr std::string_view LockKeyPrefix = "Noruk.Cloud.Lock.";
    static constexpr double IntervalSeconds = 60;
    /// After a failed upload the next waits this long, twice as long after each further failure, up to `RetrySeconds`.
    static constexpr double FirstRetrySeconds = 5;
    static constexpr double RetrySeconds = 120;
    /// A hurried upload waits this long after the one before it began, so that a run of purchases stays well within
    /// the store's limit of 20 writes a minute, which the minute's upload and the loads share.
    static constexpr double HurriedSpacingSeconds = 5;
    static constexpr double DownloadTimeoutSeconds = 10;

    /// `device` is this computer's name.
    CloudSaveSync(OnlineServices& online, const AccountService& account, Engine::Scheduler& scheduler,
                  Engine::Preferences& preferences, std::string device);

    /// Raised once, when the takeover is found, with the other computer's name if that could be read.
    Base::Event<const std::optional<std::string>&> Conflict;

    /// Holds this save for upload, in place of an earlier one. Ignored for a player without a username. `credited`
    /// names the calls whose grants it holds.
    void Queue(std::string json, std::int64_t savedAt, std::vector<std::string> credited = {});
    /// The pending save holds a grant or a purchase that another machine must not miss: it goes up as soon as no other
    /// upload is under way and `HurriedSpacingSeconds` have passed since the last began, not at the next minute, unless
    /// uploads are failing.
    void Hurry() { _hurried = true; }
    void Tick(double now);
    /// Uploads the pending save at once and waits for that, but no longer than the time-out. Never fails.
    Engine::Task<> Flush(double timeoutSeconds);

    /// Reads the cloud's copy and takes its lock for this run, so that another machine that read it before can write
    /// no more. None when there is no readable one; fails when the store does, or is too slow, or the copy is too long
    /// to read.
    Engine::Task<std::optional<CloudSaveEnvelope>> Download();
    /// The last download failed because the copy is too long to read, which no retry mends.
    [[nodiscard]] bool CloudCopyTooLong() const { return _cloudCopyTooLong; }
    /// Declares that the local save now carries on from the copy last downloaded: remembers that copy's lock on this
    /// machine and clears the mark.
    void Attach();

    [[nodiscard]] DetachedMark& Mark() { return _mark; }
    /// Whether this install wrote the copy.
    [[nodiscard]] bool WroteHere(const CloudSaveEnvelope& copy) const;
    /// The lock of the copy last read or written in this run; empty when there is none.
    [[nodiscard]] const std::string& CloudLock() const { return _copyLock; }
    /// The lock that this machine remembers for the current player; empty when there is none.
    [[nodiscard]] std::string KnownLock() const;

    [[nodiscard]] bool HasPending() const { return _pending.has_value(); }
    /// Nothing but the schedule stands in an upload's way.
    [[nodiscard]] bool MayUpload() const;
    [[nodiscard]] bool TakenOver() const { return _takenOver; }
    [[nodiscard]] bool UploadFailed() const { return _uploadFailed; }
    /// The time of the save last uploaded in this run; 0 before the first.
    [[nodiscard]] std::int64_t LastUploadAt() const { return _lastUploadAt; }

    /// For the rest of the run.
    void BlockUploads() { _uploadsBlocked = true; }
    [[nodiscard]] bool UploadsBlocked() const { return _uploadsBlocked; }

private:
    void BindPlayer();
    void StartUpload(double now);
    Engine::Task<> Upload(CloudSaveEnvelope save, std::vector<std::string> credited, double now);
    Engine::Task<> GiveWay();
    Engine::Task<std::optional<CloudItem>> LoadItem(bool take);

    OnlineServices& _online;
    const AccountService& _account;
    Engine::Scheduler& _scheduler;
    Engine::Preferences& _preferences;
    std::string _device;
    DetachedMark _mark;
    std::string _playerId; ///< Whose `_lock` and `_pending` are.
    std::string _lock;     ///< To write under.
    std::string _copyLock; ///< Of the copy read, before it was taken.
    std::optional<CloudSaveEnvelope> _pending;
    std::vector<std::string> _pendingCredited;
    bool _hurried = false;
    double _lastStartedAt = -std::numeric_limits<double>::infinity();
    double _retrySeconds = FirstRetrySeconds;
    std::int64_t _lastUploadAt = 0;
    bool _takenOver = false;
    bool _uploadFailed = false;
    bool _uploadsBlocked = false;
    bool _cloudCopyTooLong = false;
    Engine::TaskScope _loads;
    RequestSlot _upload;
};

} // namespace Noruk::Game
