#include "backend/Operations.h"

#include "backend/Options.h"
#include "backend/Refusal.h"
#include "core/AdventureBalance.h"
#include "core/LotteryRules.h"
#include "core/Protocol.h"

namespace Noruk::Backend {
namespace {

constexpr int MaxBoardRows = 100;
constexpr std::size_t MaxAbandonedCalls = 100;
constexpr std::size_t MaxCreditedCalls = 100;

int BoardOf(const Call& call) {
    const std::string& name = call.Args.Id("board");
    if (name == Core::Protocol::LeaderboardId) {
        return StageBoard::Number;
    }
    if (name == Core::Protocol::RaidLeaderboardId) {
        return RaidBoard::NumberAt(call.Now);
    }
    throw Refusal(HttpStatus::NotFound, "unknown_board", "there is no such board");
}

Json EntryOf(const Standing& standing) {
    return {
        {"playerId", standing.Player}, {"name", standing.Name}, {"rank", standing.Ahead}, {"score", standing.Score}};
}

/// How often a player may call an operation: a burst, and then so many a minute. Each is well above what the game's own
/// schedules and a player's quickest clicks ask for, so only a program that floods is refused.
struct Rate {
    int Burst;
    int PerMinute;
};

/// At a sign-in, at a reconnection of the chat (a minute apart at the quickest), or when the player types a new name.
constexpr Rate Seldom{10, 2};
/// On the game's timers: a save a minute, the lottery every 30 s, a stage score every 5 s at the quickest, the boards
/// and the mail every few minutes, and again when a page is opened.
constexpr Rate Timed{30, 20};
/// At a click: a mail claimed, a ticket bought, a line sent, a player muted or reported; and the chat's history, which
/// the game asks for again after every line that failed to go.
constexpr Rate Clicked{30, 30};
/// An hour's tickets bought one click after another, beside the lottery's state every 30 s.
constexpr Rate Tickets{Core::LotteryRules::MaxTicketsPerHour + 20, 120};
/// Once for every line said in the lobby, however busy.
constexpr Rate Heard{120, 600};

Throttle Limit(Rate rate) {
    return {rate.Burst, rate.PerMinute};
}

Json Hello(const Call& /*call*/) {
    return {{"protocol", Core::Protocol::Version}};
}

/// Marks the operations whose work is hashing a password.
constexpr bool Slow = true;

} // namespace

Operations::Operations(Database& database, Batch& batch, CallLog& calls, const AccessTokens& tokens,
                       const Options& options, const Core::AdventureBalance& balance)
    : _calls(calls),
      _accounts(database, tokens, options.Passwords),
      _cloud(database),
      _mailboxes(database),
      _scores(database),
      _frontier(Frontier::Parse(options.Frontier)),
      _stageBoard(database, _scores, _frontier),
      _raidBoard(database, _scores, _stageBoard, _mailboxes, balance.RaidRankRewards, RaidCap(_frontier)),
      _lottery(database, _mailboxes, Core::LotteryRules::Parse(options.Balance), options.RandomBelow),
      _lobby(database, batch),
      _table(Table()) {}

std::map<std::string, Operations::Operation> Operations::Table() {
    using enum Kind;
    using std::bind_front;
    return {
        {"hello", {Open, {}, Hello}},
        {"calls/abandon", {Repeatable, Limit(Timed), bind_front(&Operations::Abandon, this)}},

        {"auth/device", {Open, {}, bind_front(&Accounts::SignInWithDevice, &_accounts)}},
        {"auth/password", {Open, {}, bind_front(&Accounts::SignInWithPassword, &_accounts), Slow}},
        {"player/info", {Repeatable, Limit(Timed), bind_front(&Accounts::Info, &_accounts)}},
        {"player/rename", {Once, Limit(Seldom), bind_front(&Accounts::Rename, &_accounts)}},
        {"player/link", {Once, Limit(Seldom), bind_front(&Accounts::Link, &_accounts), Slow}},

        {"cloud/load", {Repeatable, Limit(Timed), bind_front(&Operations::LoadCloud, this)}},
        {"cloud/save", {Once, Limit(Timed), bind_front(&Operations::SaveCloud, this)}},

        {"boards/top", {Repeatable, Limit(Timed), bind_front(&Operations::TopScores, this)}},
        {"boards/own", {Repeatable, Limit(Timed), bind_front(&Operations::OwnScore, this)}},

        {"functions/SubmitStage", {Once, Limit(Timed), bind_front(&StageBoard::Submit, &_stageBoard)}},
        {"functions/SubmitRaid", {Once, Limit(Timed), bind_front(&RaidBoard::Submit, &_raidBoard)}},
        {"functions/Lottery", {Once, Limit(Tickets), bind_front(&Lottery::Handle, &_lottery)}},
        {"functions/FetchMail", {Repeatable, Limit(Timed), bind_front(&Operations::FetchMail, this)}},
        {"functions/ClaimMail", {Once, Limit(Clicked), bind_front(&Operations::ClaimMail, this)}},
        {"functions/ReportChat", {Once, Limit(Clicked), bind_front(&Lobby::Report, &_lobby)}},

        {"chat/login", {Repeatable, Limit(Seldom), bind_front(&Lobby::SetBlockList, &_lobby)}},
        {"chat/block", {Repeatable, Limit(Clicked), bind_front(&Lobby::Block, &_lobby)}},
        {"chat/join", {Repeatable, Limit(Seldom), bind_front(&Lobby::Join, &_lobby)}},
        {"chat/history", {Repeatable, Limit(Clicked), bind_front(&Lobby::History, &_lobby)}},
        {"chat/poll", {Repeatable, Limit(Heard), bind_front(&Operations::Poll, this)}},
        {"chat/send", {Once, Limit(Clicked), bind_front(&Lobby::Send, &_lobby)}},
    };
}

Operations::Operation& Operations::Find(const std::string& name) {
    const auto found = _table.find(name);
    if (found == _table.end()) {
        throw Refusal::UnknownOperation();
    }
    return found->second;
}

Json Operations::Abandon(const Call& call) {
    Json withdrawn = Json::array();
    for (const std::string& id : call.Args.Ids("ids", MaxAbandonedCalls)) {
        // A repeat, whose sender lost the first answer, is given the same answer.
        const std::optional<CallLog::Entry> logged = _calls.Find(call.Player, id);
        const bool withdrew = logged && logged->Operation.empty() ? logged->Answer == CallLog::Withdrawn
                                                                  : _lottery.Abandon(call.Player, id, call.Now);
        _calls.Abandon(call.Player, id, call.Now, withdrew);
        _cloud.Abandon(call.Player, id);
        if (withdrew) {
            withdrawn.push_back(id);
        }
    }
    return {{"withdrawn", std::move(withdrawn)}};
}

Json Operations::TopScores(const Call& call) {
    const int limit = static_cast<int>(call.Args.Integer("limit", 1, MaxBoardRows));
    Json entries = Json::array();
    for (const Standing& standing : _scores.Top(BoardOf(call), limit)) {
        entries.push_back(EntryOf(standing));
    }
    Json answer = {{"entries", std::move(entries)}};
    // The players' clocks are in other time zones than the back end's, whose day this is.
    if (call.Args.Id("board") == Core::Protocol::RaidLeaderboardId) {
        answer["endsAt"] = RaidBoard::EndsAt(call.Now);
    }
    return answer;
}

Json Operations::OwnScore(const Call& call) {
    const std::optional<Standing> standing = _scores.StandingOf(BoardOf(call), call.Player);
    return {{"entry", standing ? EntryOf(*standing) : Json()}};
}

Json Operations::LoadCloud(const Call& call) {
    Json answer = _cloud.Load(call);
    GiveBackUnsavedClaims(call.Player);
    return answer;
}

Json Operations::SaveCloud(const Call& call) {
    Json answer = _cloud.Save(call);
    if (call.Args.Has("credited")) {
        _mailboxes.TakeUp(call.Player, _cloud.Holder(call.Player).value(), call.Args.Ids("credited", MaxCreditedCalls));
    }
    GiveBackUnsavedClaims(call.Player);
    return answer;
}

Json Operations::FetchMail(const Call& call) {
    // Prizes are posted when somebody could first notice them, so the back end needs no timer.
    _raidBoard.SettlePastDays(call.Now);
    _lottery.Settle(call.Player, call.Now);
    GiveBackUnsavedClaims(call.Player);
    return _mailboxes.Fetch(call);
}

Json Operations::ClaimMail(const Call& call) {
    GiveBackUnsavedClaims(call.Player);
    return _mailboxes.Claim(call);
}

// The first answer of a claim given back is forgotten, so that its repeat is answered by the mailbox: with nothing.
void Operations::GiveBackUnsavedClaims(const std::string& player) {
    if (const std::optional<std::string> holder = _cloud.Holder(player)) {
        for (const std::string& call : _mailboxes.GiveBack(player, *holder)) {
            _calls.Forget(player, call);
        }
    }
}

Operations::Outcome Operations::Poll(const Call& call) {
    std::optional<Json> lines = _lobby.Poll(call);
    return lines ? Outcome(std::in_place_type<Json>, std::move(*lines)) : Outcome(Kept{});
}

} // namespace Noruk::Backend
