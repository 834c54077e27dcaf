#pragma once

#include "base/Event.h"
#include "services/MailSnapshot.h"
#include "services/RequestSlot.h"
#include "services/UnheardCalls.h"

#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace Noruk::Game {

class JsonRecord;
class OnlineServices;

/// How a claim ended: with mails whose rewards the caller now owes the player, or with the reason why there are none.
struct MailClaimOutcome {
    std::vector<Core::MailItem> Granted;
    std::optional<std::string> Error;
    std::string CallId; ///< The same for each repeat of one claim, so that its mail is credited once.
};

/// The client of the mailbox that the back end keeps. It lists and claims; crediting the rewards is the caller's work.
///
/// A claim that never heard its answer may have granted its mail, which is then listed no more. It is kept with the
/// other unheard calls, and repeated under its id, in this run or a later one, until an answer comes: the back end
/// answers a repeat with what the claim granted. A player has one at most, kept until they are signed in again, and
/// forgotten only once the caller says that a save which counts holds what it granted.
class MailService {
public:
    static constexpr std::string_view ClaimEndpoint = "ClaimMail";
    static constexpr double RefreshSeconds = 300;
    static constexpr double WantSeconds = 180;
    static constexpr double OpenedSeconds = 60;
    static constexpr double RetrySeconds = 120;

    // The back end's answers, with their fields.
    using FetchResult = JsonRecord;   ///< mails
    using ClaimResult = JsonRecord;   ///< granted
    using MailDto = JsonRecord;       ///< id, title, body, until, rewards
    using MailRewardDto = JsonRecord; ///< type, id, count

    /// Credits what was granted, and answers whether a save that counts now holds it; until then the claim is kept
    /// and repeated. Its answer is not asked for an outcome that granted nothing.
    using ClaimDone = std::function<bool(const MailClaimOutcome&)>;

    MailService(OnlineServices& online, UnheardCalls& unheard);

    /// Raised with the number of mails that this run had not seen before.
    Base::Event<int> Arrived;
    /// Whether the save that credits a claim made now goes up to the cloud. Such a claim names this install, and the
    /// back end lists its mail again should another machine take the cloud before a save of this one's names the claim.
    std::function<bool()> SavesGoToCloud = [] { return false; };

    void Tick(double now);
    /// Every frame while the mail tab is shown.
    void WantRefresh(double now);
    void PanelOpened(double now) { RefreshWhenOlder(OpenedSeconds, now); }

    /// Claims that mail, or all with an empty id. During another claim it does nothing and never calls `done`, which
    /// may be empty. While the signed-in player has an unheard claim, that one is repeated first, and `done` hears of
    /// it only when it grants something; the new claim follows once the earlier one is settled.
    void Claim(std::string mailId, ClaimDone done);
    /// Repeats the signed-in player's unheard claim, at most once in `RetrySeconds`. `done` hears only of an answer.
    void ResumeClaim(double now, ClaimDone done);
    [[nodiscard]] bool HasUnheardClaim() const { return !_unheard.Of(ClaimEndpoint).empty(); }

    [[nodiscard]] const std::shared_ptr<const MailSnapshot>& Snapshot() const { return _snapshot; }
    [[nodiscard]] int UnclaimedCount() const { return static_cast<int>(_snapshot->Mails.size()); }
    [[nodiscard]] bool IsClaiming() const { return _claim.IsBusy(); }

    /// A record without an id is no mail.
    [[nodiscard]] static std::vector<Core::MailItem> Parse(const std::vector<MailDto>& records);

private:
    using UnheardClaim = UnheardCalls::Call; ///< Its detail is the mail claimed.

    void RefreshWhenOlder(double seconds, double now);
    Engine::Task<> Fetch(double now);
    /// The signed-in player's unheard claim, or none.
    [[nodiscard]] std::optional<UnheardClaim> OwnUnheardClaim() const;
    [[nodiscard]] UnheardClaim NewClaim(std::string mailId) const;
    /// Whether `done` hears of failures and of a claim that granted nothing, or only of what was granted.
    enum class Telling { All, Grants };
    /// True once the claim is settled and forgotten.
    Engine::Task<bool> Collect(UnheardClaim claim, ClaimDone done, Telling telling);
    Engine::Task<> Settle(UnheardClaim claim, ClaimDone done, Telling telling);
    Engine::Task<> RepeatThenClaim(UnheardClaim earlier, std::string mailId, ClaimDone done);
    void Show(std::vector<Core::MailItem> mails);
    void Remove(const std::vector<Core::MailItem>& granted);

    OnlineServices& _online;
    UnheardCalls& _unheard;
    std::shared_ptr<const MailSnapshot> _snapshot;
    double _fetchedAt = -std::numeric_limits<double>::infinity();
    bool _fetchFailed = false;
    std::set<std::string> _known;
    RequestSlot _fetch;
    RequestSlot _claim;
};

} // namespace Noruk::Game
