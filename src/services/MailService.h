#pragma once

#include "base/Event.h"
#include "services/MailSnapshot.h"
#include "services/RequestSlot.h"

#include <functional>
#include <limits>
#include <set>

namespace Noruk::Game {

class JsonRecord;
class OnlineServices;

/// How a claim ended: with mails whose rewards the caller now owes the player, or with the reason why there are none.
struct MailClaimOutcome {
    std::vector<Core::MailItem> Granted;
    std::optional<std::string> Error;
};

/// The client of the mailbox that the back end keeps. It lists and claims; crediting the rewards is the caller's work.
class MailService {
public:
    static constexpr double RefreshSeconds = 300;
    static constexpr double WantSeconds = 180;
    static constexpr double OpenedSeconds = 60;
    static constexpr double RetrySeconds = 120;

    // The back end's answers, with their fields.
    using FetchResult = JsonRecord;   ///< mails
    using ClaimResult = JsonRecord;   ///< granted
    using MailDto = JsonRecord;       ///< id, title, body, until, rewards
    using MailRewardDto = JsonRecord; ///< type, id, count

    using ClaimDone = std::function<void(const MailClaimOutcome&)>;

    explicit MailService(OnlineServices& online);

    /// Raised with the number of mails that this run had not seen before.
    Base::Event<int> Arrived;

    void Tick(double now);
    /// Every frame while the mail tab is shown.
    void WantRefresh(double now);
    void PanelOpened(double now) { RefreshWhenOlder(OpenedSeconds, now); }

    /// Claims that mail, or all with an empty id. During another claim it does nothing and never calls `done`, which
    /// may be empty.
    void Claim(std::string mailId, ClaimDone done);

    [[nodiscard]] const std::shared_ptr<const MailSnapshot>& Snapshot() const { return _snapshot; }
    [[nodiscard]] int UnclaimedCount() const { return static_cast<int>(_snapshot->Mails.size()); }
    [[nodiscard]] bool IsClaiming() const { return _claim.IsBusy(); }

    /// A record without an id is no mail.
    [[nodiscard]] static std::vector<Core::MailItem> Parse(const std::vector<MailDto>& records);

private:
    void RefreshWhenOlder(double seconds, double now);
    Engine::Task<> Fetch(double now);
    Engine::Task<> Collect(std::string mailId, ClaimDone done);
    void Show(std::vector<Core::MailItem> mails);
    void Remove(const std::vector<Core::MailItem>& granted);

    OnlineServices& _online;
    std::shared_ptr<const MailSnapshot> _snapshot;
    double _fetchedAt = -std::numeric_limits<double>::infinity();
    bool _fetchFailed = false;
    std::set<std::string> _known;
    RequestSlot _fetch;
    RequestSlot _claim;
};

} // namespace Noruk::Game
