#include "backend/Operations.h"

#include "backend/Options.h"
#include "backend/Refusal.h"
#include "core/AdventureBalance.h"
#include "core/Protocol.h"

namespace Noruk::Backend {
namespace {

constexpr int MaxBoardRows = 100;
constexpr std::size_t MaxAbandonedCalls = 100;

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

Json Hello(const Call& /*call*/) {
    return {{"protocol", Core::Protocol::Version}};
}

} // namespace

Operations::Operations(Database& database, Batch& batch, CallLog& calls, const AccessTokens& tokens,
                       const Options& options, const Core::AdventureBalance& balance)
    : _calls(calls),
      _accounts(database, tokens, options.Passwords),
      _cloud(database),
      _mailboxes(database),
      _scores(database),
      _stageBoard(database, _scores, balance),
      _raidBoard(database, _scores, _mailboxes, balance.RaidRankRewards),
      _lottery(database, _mailboxes, Core::LotteryRules::Parse(options.Balance), options.RandomBelow),
      _lobby(database, batch),
      _table(Table()) {}

std::map<std::string, Operations::Operation> Operations::Table() {
    using enum Kind;
    using std::bind_front;
    return {
        {"hello", {Open, Hello}},
        {"calls/abandon", {Repeatable, bind_front(&Operations::Abandon, this)}},

        {"auth/device", {Open, bind_front(&Accounts::SignInWithDevice, &_accounts)}},
        {"auth/password", {Open, bind_front(&Accounts::SignInWithPassword, &_accounts)}},
        {"player/info", {Repeatable, bind_front(&Accounts::Info, &_accounts)}},
        {"player/rename", {Once, bind_front(&Accounts::Rename, &_accounts)}},
        {"player/link", {Once, bind_front(&Accounts::Link, &_accounts)}},

        {"cloud/load", {Repeatable, bind_front(&CloudItems::Load, &_cloud)}},
        {"cloud/save", {Once, bind_front(&CloudItems::Save, &_cloud)}},

        {"boards/top", {Repeatable, bind_front(&Operations::TopScores, this)}},
        {"boards/own", {Repeatable, bind_front(&Operations::OwnScore, this)}},

        {"functions/SubmitStage", {Once, bind_front(&StageBoard::Submit, &_stageBoard)}},
        {"functions/SubmitRaid", {Once, bind_front(&RaidBoard::Submit, &_raidBoard)}},
        {"functions/Lottery", {Once, bind_front(&Lottery::Handle, &_lottery)}},
        {"functions/FetchMail", {Repeatable, bind_front(&Operations::FetchMail, this)}},
        {"functions/ClaimMail", {Once, bind_front(&Mailboxes::Claim, &_mailboxes)}},
        {"functions/ReportChat", {Once, bind_front(&Lobby::Report, &_lobby)}},

        {"chat/login", {Repeatable, bind_front(&Lobby::SetBlockList, &_lobby)}},
        {"chat/block", {Repeatable, bind_front(&Lobby::Block, &_lobby)}},
        {"chat/join", {Repeatable, bind_front(&Lobby::Join, &_lobby)}},
        {"chat/history", {Repeatable, bind_front(&Lobby::History, &_lobby)}},
        {"chat/poll", {Repeatable, bind_front(&Operations::Poll, this)}},
        {"chat/send", {Once, bind_front(&Lobby::Send, &_lobby)}},
    };
}

const Operations::Operation& Operations::Find(const std::string& name) const {
    const auto found = _table.find(name);
    if (found == _table.end()) {
        throw Refusal::UnknownOperation();
    }
    return found->second;
}

Json Operations::Abandon(const Call& call) {
    for (const std::string& id : call.Args.Ids("ids", MaxAbandonedCalls)) {
        _calls.Abandon(call.Player, id, call.Now);
        _cloud.Abandon(call.Player, id);
        _mailboxes.Abandon(call.Player, id);
        _lottery.Abandon(call.Player, id);
    }
    return Json::object();
}

Json Operations::TopScores(const Call& call) {
    const int limit = static_cast<int>(call.Args.Integer("limit", 1, MaxBoardRows));
    Json entries = Json::array();
    for (const Standing& standing : _scores.Top(BoardOf(call), limit)) {
        entries.push_back(EntryOf(standing));
    }
    return {{"entries", std::move(entries)}};
}

Json Operations::OwnScore(const Call& call) {
    const std::optional<Standing> standing = _scores.StandingOf(BoardOf(call), call.Player);
    return {{"entry", standing ? EntryOf(*standing) : Json()}};
}

Json Operations::FetchMail(const Call& call) {
    // Prizes are posted when somebody could first notice them, so the back end needs no timer.
    _raidBoard.SettlePastDays(call.Now);
    _lottery.Settle(call.Player, call.Now);
    return _mailboxes.Fetch(call);
}

Operations::Outcome Operations::Poll(const Call& call) {
    std::optional<Json> lines = _lobby.Poll(call);
    return lines ? Outcome(std::in_place_type<Json>, std::move(*lines)) : Outcome(Kept{});
}

} // namespace Noruk::Backend
