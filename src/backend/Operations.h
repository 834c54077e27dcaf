#pragma once

#include "backend/Accounts.h"
#include "backend/CallLog.h"
#include "backend/CloudItems.h"
#include "backend/Lobby.h"
#include "backend/Lottery.h"
#include "backend/Mailboxes.h"
#include "backend/RaidBoard.h"
#include "backend/Scores.h"
#include "backend/StageBoard.h"
#include "backend/Throttle.h"

#include <map>
#include <optional>
#include <variant>

namespace Noruk::Core {
struct AdventureBalance;
}

namespace Noruk::Backend {

struct Options;

/// A call that has been kept, and will be answered by whoever keeps it.
struct Kept {};

/// Every operation of the protocol by name, and the features that carry them out.
class Operations {
public:
    enum class Kind {
        Open,       ///< Needs no token.
        Repeatable, ///< Needs a token; doing it twice is the same as doing it once.
        Once,       ///< Needs a token and a call id.
    };

    using Outcome = std::variant<Json, SlowWork, Kept>;

    struct Operation {
        Kind Needs;
        /// Each player's calls, of all but the open operations.
        std::optional<Throttle> PerPlayer;
        std::function<Outcome(const Call&)> Run;
        /// Its outcome may be slow work, which waits for its source's turn in the slow lane.
        bool Slow = false;
    };

    Operations(Database& database, Batch& batch, CallLog& calls, const AccessTokens& tokens, const Options& options,
               const Core::AdventureBalance& balance);
    Operations(const Operations&) = delete;
    Operations& operator=(const Operations&) = delete;

    /// Throws a Refusal for an unknown name.
    [[nodiscard]] Operation& Find(const std::string& name);

    Lobby& GetLobby() { return _lobby; }
    Mailboxes& GetMailboxes() { return _mailboxes; }
    StageBoard& GetStageBoard() { return _stageBoard; }

private:
    std::map<std::string, Operation> Table();
    Json Abandon(const Call& call);
    Json TopScores(const Call& call);
    Json OwnScore(const Call& call);
    Json LoadCloud(const Call& call);
    Json SaveCloud(const Call& call);
    Json FetchMail(const Call& call);
    Json ClaimMail(const Call& call);
    /// Once another machine holds the cloud, no save of the claimer's can land to hold what its claims granted.
    void GiveBackUnsavedClaims(const std::string& player);
    Outcome Poll(const Call& call);

    CallLog& _calls;
    Accounts _accounts;
    CloudItems _cloud;
    Mailboxes _mailboxes;
    Scores _scores;
    Frontier _frontier;
    StageBoard _stageBoard;
    RaidBoard _raidBoard;
    Lottery _lottery;
    Lobby _lobby;
    std::map<std::string, Operation> _table;
};

} // namespace Noruk::Backend
