#include "backend/RaidBoard.h"

#include "backend/Database.h"
#include "backend/Mailboxes.h"
#include "backend/Scores.h"
#include "backend/StageBoard.h"
#include "core/L.h"
#include "core/RaidLedger.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Noruk::Backend {

int RaidBoard::NumberAt(std::int64_t now) {
    return Core::RaidLedger::DayOf(now);
}

std::int64_t RaidBoard::EndsAt(std::int64_t now) {
    return Core::RaidLedger::DayEndOf(now);
}

Json RaidBoard::Submit(const Call& call) {
    const std::int64_t sent = call.Args.Integer("damage", 0, std::numeric_limits<std::int64_t>::max());
    const std::int64_t damage = std::min(sent, _cap.At(_stages.HeldStage(call), _stages.AccountAge(call)));
    const int today = NumberAt(call.Now);
    SettlePastDays(call.Now);
    _scores.Raise(today, call.Player, damage);

    const std::optional<Standing> standing = _scores.StandingOf(today, call.Player);
    const auto notice = _database.Text("DELETE FROM raid_notices WHERE player = ? RETURNING text", call.Player);
    return {{"score", standing ? standing->Score : 0},
            {"rank", standing ? standing->Ahead + 1 : 0},
            {"clamped", damage < sent},
            {"settled", notice.value_or("")}};
}

void RaidBoard::SettlePastDays(std::int64_t now) {
    const int today = NumberAt(now);
    for (int day = 0; (day = _scores.FirstBoardFrom(StageBoard::Number + 1).value_or(today)) < today;) {
        // A day comes round again when the clock is set back; it pays only the first time.
        if (_database.Run("INSERT OR IGNORE INTO settled_raids VALUES (?)", day) > 0) {
            Reward(day, now);
        }
        _scores.Clear(day);
    }
}

void RaidBoard::Reward(int day, std::int64_t now) {
    const std::string date = fmt::format("{}-{:02}-{:02}", day / 10000, day / 100 % 100, day % 100);
    for (const Standing& standing : _scores.Top(day, _rewards.MaxRank())) {
        const int rank = standing.Ahead + 1;
        const int tickets = _rewards.TicketsFor(rank);
        if (tickets == 0) {
            continue;
        }
        _mailboxes.Post(standing.Player, {.Title = L::T("레이드 랭킹 보상"),
                                          .Body = L::F("{0} 레이드 {1}위", date, rank),
                                          .Until = now + Mailboxes::PrizeSeconds,
                                          .Rewards = {{.Type = "petticket", .Id = "", .Count = tickets}}});
        _database.Run("REPLACE INTO raid_notices VALUES (?, ?)", standing.Player, fmt::format("{} #{}", date, rank));
    }
}

} // namespace Noruk::Backend
