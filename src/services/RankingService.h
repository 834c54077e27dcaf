#pragma once

#include "services/ranking/BoardCache.h"
#include "services/ranking/RaidSubmitter.h"
#include "services/ranking/StageSubmitter.h"

#include <functional>
#include <set>

namespace Noruk::Game {

class AccountService;

/// The door to the two leaderboards, best stage and raid damage, and to the player's nickname on them. Scores reach a
/// board only through the back end's functions, and a test account's never do.
class RankingService {
public:
    using PlayerIds = std::set<std::string, std::less<>>;
    using RenameDone = std::function<void(const std::string& message)>;

    RankingService(OnlineServices& online, const AccountService& account, PlayerIds testAccounts);

    /// One id a line; "#" starts a comment.
    [[nodiscard]] static PlayerIds ParseTestAccounts(std::string_view text);

    /// The first and the last of the stages that this player has cleared before anybody else.
    Base::Event<int, int> WorldFirst;

    void Tick(int bestStage, double now);
    /// Queues a finished run's damage for the next tick.
    void SubmitRaid(std::int64_t damage) { _raids.Queue(damage); }

    /// Every frame while that board is shown.
    void WantBoard(double now);
    /// `nowSeconds` is the Unix time, the server's when that is known: the raid board is a new one each raid day, which
    /// ends when the back end says, or at midnight here when it does not.
    void WantRaidBoard(double now, std::int64_t nowSeconds);
    [[nodiscard]] const std::shared_ptr<const RankingSnapshot>& Snapshot() const { return _stageBoard.Snapshot(); }
    [[nodiscard]] const std::shared_ptr<const RankingSnapshot>& RaidSnapshot() const { return _raidBoard.Snapshot(); }

    [[nodiscard]] bool IsTestAccount() const;
    [[nodiscard]] bool IsTestPlayer(std::string_view playerId) const { return _testAccounts.contains(playerId); }

    /// The short name; none before the sign-in.
    [[nodiscard]] std::optional<std::string> MyName() const;
    [[nodiscard]] bool CanRename() const { return _ready && !_rename.IsBusy(); }
    /// Takes a name that `PlayerNames::ValidateName` accepted, and calls `done`, which may be empty, once.
    void Rename(std::string name, RenameDone done);

private:
    void WaitForSignIn();
    Engine::Task<> UpdateName(std::string name, RenameDone done);

    OnlineServices& _online;
    const AccountService& _account;
    PlayerIds _testAccounts;
    bool _ready = false;
    std::optional<int> _raidDay;                 ///< Here, when the raid board was last wanted.
    std::optional<std::int64_t> _raidBoardEnded; ///< The end of the last raid board that was dropped.
    BoardCache _stageBoard;
    BoardCache _raidBoard;
    StageSubmitter _stages;
    RaidSubmitter _raids;
    RequestSlot _rename;
};

} // namespace Noruk::Game
