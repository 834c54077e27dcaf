#include "backend/Frontier.h"
#include "backend/OnlineSuite.h"
#include "backend/RaidCap.h"
#include "backend/StageBoard.h"
#include "support/LocalZone.h"
#include "support/ShippedTable.h"
#include "support/pacing/Player.h"

#include <limits>

namespace Noruk::Testing {
namespace {

using Backend::StageBoard;
using Base::SecondsPerDay;
using Base::SecondsPerHour;

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Year = 365 * SecondsPerDay;

const Backend::Frontier& ShippedFrontier() {
    static const Backend::Frontier frontier = Backend::Frontier::Parse(ShippedTable("Frontier"));
    return frontier;
}

TEST_P(OnlineSuite, TheStageBoardKeepsBestScoresAndNamesFirstClears) {
    Player& a = NewPlayer();
    Player& b = NewPlayer();
    Player& c = NewPlayer();
    const struct {
        Player& Who;
        int Sent, Score, FirstFrom, FirstTo;
    } steps[] = {{a, 5, 5, 1, 5}, {b, 3, 3, 0, 0}, {b, 9, 9, 6, 9}, {a, 9, 9, 0, 0}, {b, 2, 9, 0, 0}, {c, 4, 4, 0, 0}};
    for (const auto& [who, sent, score, from, to] : steps) {
        EXPECT_EQ(Function(who, "SubmitStage", {{"stage", sent}}),
                  Json({{"score", score}, {"clamped", false}, {"worldFirstFrom", from}, {"worldFirstTo", to}}));
    }

    const auto top = Await(c.Services.Boards().GetScores("stage", 2)).Entries;
    ASSERT_EQ(top.size(), 2U);
    EXPECT_EQ(top[0].PlayerId, b.Id()) << "of equal scores the earlier stands higher";
    EXPECT_EQ(top[1].PlayerName, a.Auth().PlayerName());
    EXPECT_EQ(top[1].Rank, 1);
    EXPECT_EQ(Await(a.Services.Boards().GetPlayerScore("stage")).value().Rank, 1);
    EXPECT_EQ(Await(c.Services.Boards().GetPlayerScore("stage")).value().Rank, 2);
}

TEST_P(OnlineSuite, ANewAccountIsHeldToTheFrontierFromItsFirstSecond) {
    const Backend::Frontier& frontier = ShippedFrontier();
    const std::int64_t cap = StageBoard::CapAt(frontier, 0);
    EXPECT_LE(cap, frontier.StageAt(SecondsPerHour)) << "less than the fastest player reaches in an hour";

    Player& cheat = NewPlayer();
    EXPECT_EQ(Function(cheat, "SubmitStage", {{"stage", 155}}),
              Json({{"score", cap}, {"clamped", true}, {"worldFirstFrom", 1}, {"worldFirstTo", cap}}));
    const Json raid = Function(cheat, "SubmitRaid", {{"damage", 4'205'260'800}});
    EXPECT_EQ(raid["score"], Backend::RaidCap(frontier).At(cap, 0));
    EXPECT_EQ(raid["clamped"], true);
    EXPECT_LE(raid["score"].get<std::int64_t>(), frontier.RaidAt(frontier.StageAt(SecondsPerDay)))
        << "less than the fastest player deals after a day";
}

TEST_P(OnlineSuite, AnAccountThatOnlyWaitedIsHeldToTheFrontierAtItsAge) {
    const Backend::Frontier& frontier = ShippedFrontier();
    Player& cheat = NewPlayer();
    Now += Year;
    const auto submit = [&](int stage) { return Function(cheat, "SubmitStage", {{"stage", stage}}); };
    const std::int64_t cap = StageBoard::CapAt(frontier, Year);
    EXPECT_EQ(submit(8'191'324),
              Json({{"score", cap}, {"clamped", true}, {"worldFirstFrom", 1}, {"worldFirstTo", cap}}));
    EXPECT_LE(cap, 2 * frontier.StageAt(Year)) << "a year's frontier, and a margin";
    const Json raid = Function(cheat, "SubmitRaid", {{"damage", std::int64_t{1} << 62}});
    EXPECT_EQ(raid["score"], Backend::RaidCap(frontier).At(cap, Year));
    EXPECT_EQ(raid["clamped"], true);

    Now += 30 * SecondsPerDay;
    const std::int64_t later = StageBoard::CapAt(frontier, Year + 30 * SecondsPerDay);
    EXPECT_GT(later, cap) << "beyond the table the frontier goes on";
    EXPECT_EQ(submit(8'191'324)["score"], later) << "what was cut off is accepted later";
    EXPECT_EQ(submit(5)["score"], later) << "a best score stays";
}

/// The sensible player of the pacing simulation, who sends its best stage every hour and each raid when it is done.
/// Fresh accounts that send what they like then stay below it on the day's raid board from its first week on.
TEST_P(OnlineSuite, AnHonestPlayerIsNeverClampedNorCrowdedOutByNewAccounts) {
    constexpr int Days = 14;
    constexpr int CrowdedOnDay = 7;
    constexpr int Cheats = 50;
    Player& player = NewPlayer();
    Pacing::Player honest(0);
    const std::int64_t createdAt = Now;
    std::size_t raidsSent = 0;
    for (int day = 0; day < Days; ++day) {
        honest.PlayOfficeDay([&](int second) {
            Now = createdAt + day * SecondsPerDay + second;
            const Json stage = Function(player, "SubmitStage", {{"stage", honest.BestStage()}});
            ASSERT_EQ(stage["clamped"], false) << "day " << day << ", stage " << honest.BestStage();
            for (; raidsSent < honest.RaidRuns().size(); ++raidsSent) {
                const std::int64_t damage = honest.RaidRuns()[raidsSent].Damage;
                const Json raid = Function(player, "SubmitRaid", {{"damage", damage}});
                ASSERT_EQ(raid["clamped"], false) << "day " << day << ", damage " << damage;
            }
        });
        if (day + 1 == CrowdedOnDay) {
            for (int cheat = 0; cheat < Cheats; ++cheat) {
                Player& fresh = NewPlayer();
                Function(fresh, "SubmitStage", {{"stage", 155}});
                EXPECT_EQ(Function(fresh, "SubmitRaid", {{"damage", std::int64_t{1} << 62}})["clamped"], true);
            }
            EXPECT_EQ(Await(player.Services.Boards().GetPlayerScore("raid")).value().Rank, 0) << "day " << day;
        }
    }
    EXPECT_GE(raidsSent, static_cast<std::size_t>(Days));
    EXPECT_GT(honest.BestStage(), 50);
}

TEST_P(OnlineSuite, TheRaidBoardSaysWhenItsDayEndsByTheBackEndsClock) {
    const LocalZone seoul("KST-9");
    const auto endsAt = [&](const char* board) {
        const std::string token = NewPlayer().Auth().AccessToken();
        return Json::parse(Raw("boards/top", Json({{"board", board}, {"limit", 1}}).dump(), token).Body)
            .value("endsAt", std::int64_t{0});
    };
    constexpr std::int64_t SeoulMidnight = StartTime + 6 * SecondsPerHour + 50 * 60; // from 17:10
    EXPECT_EQ(endsAt("raid"), SeoulMidnight);
    Now = SeoulMidnight;
    EXPECT_EQ(endsAt("raid"), SeoulMidnight + SecondsPerDay);
    EXPECT_EQ(endsAt("stage"), 0) << "which never ends";
}

TEST_P(OnlineSuite, ARaidDayIsSettledOnceIntoMail) {
    Player& first = NewPlayer();
    Player& second = NewPlayer();
    Player& third = NewPlayer();
    const auto raid = [&](Player& who, std::int64_t damage) {
        return Function(who, "SubmitRaid", {{"damage", damage}});
    };
    constexpr std::int64_t Best = 1000;
    EXPECT_EQ(raid(third, 10)["rank"], 1);
    raid(second, 20);
    raid(first, Best);
    EXPECT_EQ(raid(third, 5), Json({{"score", 10}, {"rank", 3}, {"clamped", false}, {"settled", ""}}));
    EXPECT_EQ(Await(third.Services.Boards().GetScores("raid", 1)).Entries.at(0).Score, Best);
    EXPECT_TRUE(Mails(first).empty());

    Now += 2 * SecondsPerDay;
    EXPECT_TRUE(Await(first.Services.Boards().GetScores("raid", 10)).Entries.empty());
    EXPECT_EQ(Mails(third).at(0)["rewards"].at(0)["count"], 2);
    EXPECT_NE(raid(first, 0)["settled"], "");
    EXPECT_EQ(raid(first, 0), Json({{"score", 0}, {"rank", 0}, {"clamped", false}, {"settled", ""}}));
    EXPECT_TRUE(Mails(second).empty()) << "a tier of no tickets sends no mail";

    Now -= 2 * SecondsPerDay;
    raid(first, 1);
    Now += 2 * SecondsPerDay;
    const Json mails = Mails(first);
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0]["rewards"], Json::array({{{"type", "petticket"}, {"id", ""}, {"count", 10}}}));
}

TEST_P(OnlineSuite, RaidDamageIsCutToTheFrontierAtTheStageOnTheBoardAndAtTheAccountsAge) {
    const Backend::RaidCap cap(ShippedFrontier());
    Player& player = NewPlayer();
    const auto raid = [&](std::int64_t damage) { return Function(player, "SubmitRaid", {{"damage", damage}}); };
    constexpr int Stage = 99;
    constexpr std::int64_t Month = 30 * SecondsPerDay;
    const struct {
        std::int64_t Age;
        int Stage;
        std::int64_t Sent, Score;
        bool Clamped;
    } steps[] = {
        {0, 0, Largest, cap.At(0, 0), true},
        {0, 0, cap.At(0, 0), cap.At(0, 0), false},
        {Month, Stage, cap.At(Stage, Month), cap.At(Stage, Month), false},
        {Month, Stage, cap.At(Stage, Month) + 1, cap.At(Stage, Month), true},
        {Month, Stage, 5, cap.At(Stage, Month), false},
    };
    for (const auto& [age, stage, sent, score, clamped] : steps) {
        Now = StartTime + age;
        Function(player, "SubmitStage", {{"stage", stage}});
        const Json answer = raid(sent);
        EXPECT_EQ(answer["score"], score) << sent;
        EXPECT_EQ(answer["clamped"], clamped) << sent;
    }
    EXPECT_EQ(Await(player.Services.Boards().GetScores("raid", 1)).Entries.at(0).Score, cap.At(Stage, Month));
}

TEST(RaidCap, IsTheLessOfTheFrontiersAtTheStageAndAtTheAgeAndSaturates) {
    const Backend::Frontier& frontier = ShippedFrontier();
    const Backend::RaidCap cap(frontier);
    const std::int64_t slack = StageBoard::SlackSeconds;
    const struct {
        std::int64_t Stage, Age, Frontier;
    } cases[] = {
        {0, 0, frontier.DealtBy(slack)},
        {1000, 0, frontier.DealtBy(slack)},
        {0, Year, frontier.RaidAt(0)},
        {1000, Year, frontier.RaidAt(1000)},
        {1000, 10 * SecondsPerDay, frontier.DealtBy(10 * SecondsPerDay + slack)},
    };
    for (const auto& [stage, age, expected] : cases) {
        EXPECT_EQ(cap.At(stage, age), static_cast<std::int64_t>(expected * Backend::RaidCap::Margin))
            << stage << " at " << age;
    }
    EXPECT_LT(cap.At(0, 0), cap.At(0, SecondsPerHour)) << "a new account is allowed less than the first hour's raid";
    EXPECT_LT(cap.At(1'000'000, Largest), Largest);
    EXPECT_EQ(cap.At(std::numeric_limits<int>::max(), Largest), Largest);
    EXPECT_EQ(cap.At(Largest, Largest), Largest);
    EXPECT_EQ(cap.At(Largest, 0), cap.At(0, 0));
}

TEST_P(OnlineSuite, TheLotteryKeepsItsWindowAndItsLimit) {
    Player& player = NewPlayer();
    Now += SecondsPerHour - Now % SecondsPerHour + 59;
    EXPECT_EQ(Buy(player, 1)["reason"], "closed");
    ++Now;
    EXPECT_EQ(Buy(player, 0)["reason"], "bad_number");
    EXPECT_EQ(Buy(player, 11)["reason"], "bad_number");
    for (int i = 0; i < 99; ++i) {
        ASSERT_EQ(Buy(player, i % 10 + 1)["ok"], true);
    }
    const Json refused = Buy(player, 1);
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(refused["reason"], "limit");
    EXPECT_EQ(refused["numbers"].size(), 99U);

    Now += SecondsPerHour;
    EXPECT_EQ(Buy(player, 1)["numbers"], Json({1}));
    Now -= SecondsPerHour;
    EXPECT_EQ(Buy(player, 7)["reason"], "closed") << "that hour's number is known";
}

TEST_P(OnlineSuite, AGivenUpPurchaseIsWithdrawnOnlyBeforeItsDrawAndSaysSo) {
    Player& player = NewPlayer();
    const auto buy = [&](const char* id, int number) {
        return Json::parse(Raw("functions/Lottery", Json({{"action", "buy"}, {"number", number}}).dump(),
                               player.Auth().AccessToken(), id)
                               .Body);
    };
    const auto abandon = [&](const char* ids) {
        return Json::parse(
            Raw("calls/abandon", std::string(R"({"ids":)") + ids + "}", player.Auth().AccessToken()).Body);
    };
    const std::int64_t hour = Now / SecondsPerHour;
    ASSERT_EQ(buy("drawn", 7)["ok"], true);
    Now += SecondsPerHour;
    Await(player.Services.Cloud().Load("save")); // Renews the token, and settles no ticket.
    EXPECT_EQ(abandon(R"(["drawn"])"), Json({{"withdrawn", Json::array()}}));
    EXPECT_EQ(Function(player, "Lottery", {{"action", "state"}})["last"],
              Json({{"hour", hour}, {"win", 7}, {"matched", 1}, {"prize", 800}}))
        << "a drawn ticket stays in its draw";

    ASSERT_EQ(buy("undrawn", 7)["ok"], true);
    ASSERT_EQ(buy("unsold", 0)["ok"], false);
    EXPECT_EQ(abandon(R"(["undrawn","unsold","unheard","drawn"])"),
              Json({{"withdrawn", {"undrawn", "unsold", "unheard"}}}))
        << "nothing else of these plays";
    EXPECT_EQ(abandon(R"(["undrawn","drawn"])"), Json({{"withdrawn", {"undrawn"}}})) << "the same again";
    EXPECT_EQ(Function(player, "Lottery", {{"action", "state"}})["numbers"], Json::array());
    EXPECT_EQ(Raw("functions/Lottery", R"({"action":"buy","number":7})", player.Auth().AccessToken(), "unheard").Status,
              410);
}

TEST_P(OnlineSuite, APlayedTicketIsNotWithdrawnOnceTheCallLogHasForgottenItsPurchase) {
    Player& player = NewPlayer();
    const auto buy = [&](const char* id, int number) {
        const Json arguments = {{"action", "buy"}, {"number", number}};
        return Json::parse(Raw("functions/Lottery", arguments.dump(), player.Auth().AccessToken(), id).Body);
    };
    const auto abandon = [&](const char* ids) {
        return Json::parse(
            Raw("calls/abandon", std::string(R"({"ids":)") + ids + "}", player.Auth().AccessToken()).Body);
    };
    ASSERT_EQ(buy("won", 7)["ok"], true);
    ASSERT_EQ(buy("lost", 2)["ok"], true);
    ASSERT_EQ(buy("withdrawn", 3)["ok"], true);
    ASSERT_EQ(abandon(R"(["withdrawn"])"), Json({{"withdrawn", {"withdrawn"}}}));
    Now += SecondsPerHour;
    ASSERT_EQ(Mails(player).size(), 1U) << "the hour is drawn and settled";

    // A machine that slept asks on its next start, when the call log has long forgotten the purchases.
    for (const std::int64_t later : {2 * SecondsPerHour, 29 * SecondsPerDay}) {
        Now += later;
        Buy(player, 1);
        EXPECT_EQ(abandon(R"(["won","lost","withdrawn"])"), Json({{"withdrawn", {"withdrawn"}}})) << later;
    }
}

TEST_P(OnlineSuite, OneDrawHoldsForAllAndItsPrizeWaitsForTheAbsent) {
    Player& winner = NewPlayer();
    Player& loser = NewPlayer();
    const std::int64_t hour = Now / SecondsPerHour;
    for (const int number : {7, 2, 7}) {
        Buy(winner, number);
    }
    EXPECT_EQ(Buy(loser, 2)["recent"].at(0)["hour"], hour - 1);

    Now += SecondsPerHour;
    const Json state = Function(loser, "Lottery", {{"action", "state"}});
    EXPECT_EQ(state["last"], Json({{"hour", hour}, {"win", 7}, {"matched", 0}, {"prize", 0}}));
    EXPECT_EQ(state["recent"].at(0), Json({{"hour", hour}, {"win", 7}}));
    EXPECT_TRUE(Mails(loser).empty());

    WinningNumber = 2;
    Now += 90 * SecondsPerDay;
    EXPECT_EQ(Mails(winner).at(0)["rewards"].at(0), Json({{"type", "gold"}, {"id", ""}, {"count", 1600}}));
    EXPECT_EQ(Function(winner, "Lottery", {{"action", "state"}})["last"],
              Json({{"hour", hour}, {"win", 7}, {"matched", 2}, {"prize", 1600}}));
    EXPECT_EQ(Mails(winner).size(), 1U);
}

TEST_P(OnlineSuite, MailIsGrantedOnceAndOnlyUntilItExpires) {
    Player& player = NewPlayer();
    for (int i = 0; i < 4; ++i) {
        Buy(player, 7);
        Now += SecondsPerHour;
    }
    const auto claim = [&](const Json& id) { return Function(player, "ClaimMail", {{"mailId", id}})["granted"]; };
    const Json mails = Mails(player);
    ASSERT_EQ(mails.size(), 4U);
    EXPECT_EQ(claim(mails[1]["id"]), Json::array({mails[1]}));
    EXPECT_TRUE(claim(mails[1]["id"]).empty());

    Now = mails[3]["until"].get<std::int64_t>() - 1;
    EXPECT_EQ(Mails(player).size(), 3U);
    ++Now;
    EXPECT_EQ(claim(""), Json::array({mails[0], mails[2]}));
    EXPECT_TRUE(Mails(player).empty());
}

TEST_P(OnlineSuite, AClaimGrantsItsMailOnceHoweverItIsRepeatedOrGivenUp) {
    Player& player = NewPlayer();
    Buy(player, 7);
    Now += SecondsPerHour;
    const Json mail = Mails(player).at(0);
    // A token lasts an hour; the player's own calls renew it.
    const auto claim = [&](const std::string& callId) {
        const auto answer = Raw("functions/ClaimMail", R"({"mailId":""})", player.Auth().AccessToken(), callId);
        return Json::parse(answer.Body).at("granted");
    };
    ASSERT_EQ(claim("first"), Json::array({mail}));
    EXPECT_TRUE(claim("empty").empty());

    Now += 2 * SecondsPerHour;
    Buy(player, 7);
    Now += SecondsPerHour;
    const Json later = Mails(player).at(0);
    EXPECT_EQ(claim("first"), Json::array({mail})) << "a repeat long after is answered as the first time";
    EXPECT_TRUE(claim("empty").empty()) << "and so is one that granted nothing";
    Raw("calls/abandon", R"({"ids":["first"]})", player.Auth().AccessToken());
    EXPECT_EQ(Mails(player), Json::array({later})) << "giving a claim up does not return its mail";
    EXPECT_EQ(claim("second"), Json::array({later}));
    EXPECT_TRUE(claim("third").empty());
}

TEST_P(OnlineSuite, AClaimThatNoLandedSaveTookUpIsListedAgainOnceAnotherMachineHasTheCloud) {
    const auto write = [](const std::string& lock, const std::string& installId, const Json& credited) {
        Json body{{"key", "save"}, {"value", "v"}, {"lock", lock}, {"credited", credited}};
        if (!installId.empty()) {
            body["installId"] = installId;
        }
        return body.dump();
    };
    const auto take = [](const std::string& installId) {
        return Json{{"key", "save"}, {"take", true}, {"installId", installId}}.dump();
    };
    // What the claiming machine "a", or an older game that names none, does before another has the cloud.
    const struct {
        const char* Case;
        const char* Claimer;
        bool NamedInItsSave;
        const char* Taker; ///< Takes the lock by a load; "" writes as an older game.
        bool ListedAgain;
    } cases[] = {
        {"a load that takes the lock", "a", false, "b", true},
        {"an older game's write", "a", false, "", true},
        {"a save of the claimer's names it first", "a", true, "b", false},
        {"the claimer takes the lock again", "a", false, "a", false},
        {"an older game's claim", "", false, "b", false},
    };
    for (const auto& [name, claimer, named, taker, listedAgain] : cases) {
        SCOPED_TRACE(name);
        Player& player = NewPlayer();
        Buy(player, 7);
        Now += SecondsPerHour;
        const Json mail = Mails(player).at(0);
        const std::string token = player.Auth().AccessToken();
        const std::string held = Json::parse(Raw("cloud/save", write("", claimer, {}), token, "first").Body).at("lock");
        Json claim{{"mailId", ""}};
        if (*claimer != '\0') {
            claim["installId"] = claimer;
        }
        ASSERT_EQ(Json::parse(Raw("functions/ClaimMail", claim.dump(), token, "claim").Body).at("granted"),
                  Json::array({mail}));
        const std::string before =
            named ? Json::parse(Raw("cloud/save", write(held, claimer, {"claim"}), token, "named").Body)
                        .at("lock")
                        .get<std::string>()
                  : held;
        if (*taker != '\0') {
            const Json item = Json::parse(Raw("cloud/load", take(taker), token).Body).at("item");
            EXPECT_EQ(item.at("lock"), before);
            EXPECT_NE(item.at("taken"), before);
            EXPECT_EQ(Raw("cloud/save", write(before, claimer, {}), token, "stale").Status, 409);
        } else {
            ASSERT_EQ(Raw("cloud/save", write(before, "", {}), token, "older").Status, 200);
        }

        EXPECT_EQ(Mails(player), listedAgain ? Json::array({mail}) : Json::array());
        EXPECT_EQ(Json::parse(Raw("functions/ClaimMail", claim.dump(), token, "claim").Body).at("granted"),
                  listedAgain ? Json::array() : Json::array({mail}))
            << "a repeat of the first claim grants nothing once its mail is listed again";
        EXPECT_EQ(Json::parse(Raw("functions/ClaimMail", R"({"mailId":""})", token, "again").Body).at("granted"),
                  listedAgain ? Json::array({mail}) : Json::array());
    }
}

} // namespace
} // namespace Noruk::Testing
