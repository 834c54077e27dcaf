#include "backend/OnlineSuite.h"
#include "backend/RaidCap.h"
#include "core/AdventureBalance.h"
#include "support/ShippedTable.h"

#include <limits>

namespace Noruk::Testing {
namespace {

using Base::SecondsPerDay;
using Base::SecondsPerHour;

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

    const auto top = Await(c.Services.Boards().GetScores("stage", 2));
    ASSERT_EQ(top.size(), 2U);
    EXPECT_EQ(top[0].PlayerId, b.Id()) << "of equal scores the earlier stands higher";
    EXPECT_EQ(top[1].PlayerName, a.Auth().PlayerName());
    EXPECT_EQ(top[1].Rank, 1);
    EXPECT_EQ(Await(a.Services.Boards().GetPlayerScore("stage")).value().Rank, 1);
    EXPECT_EQ(Await(c.Services.Boards().GetPlayerScore("stage")).value().Rank, 2);
}

TEST_P(OnlineSuite, AStageScoreRisesNoFasterThanTimePasses) {
    Player& cheat = NewPlayer();
    const auto submit = [&](int stage) { return Function(cheat, "SubmitStage", {{"stage", stage}}); };
    EXPECT_EQ(submit(1'000'000),
              Json({{"score", 600}, {"clamped", true}, {"worldFirstFrom", 1}, {"worldFirstTo", 600}}));
    EXPECT_EQ(submit(1'000'000)["score"], 600);
    Now += 30;
    EXPECT_EQ(submit(1'000'000)["score"], 630);

    Now += SecondsPerDay;
    EXPECT_EQ(submit(5000)["clamped"], false) << "a day away may bring many stages";
    EXPECT_EQ(submit(1'000'000)["score"], 5600) << "but the rest of it is not saved up";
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
    EXPECT_EQ(Await(third.Services.Boards().GetScores("raid", 1)).at(0).Score, Best);
    EXPECT_TRUE(Mails(first).empty());

    Now += 2 * SecondsPerDay;
    EXPECT_TRUE(Await(first.Services.Boards().GetScores("raid", 10)).empty());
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

TEST_P(OnlineSuite, RaidDamageIsCutToWhatTheBestStageOnTheBoardCanDeal) {
    // Three jobs of 20 s at 20 presses a second, each press felling the raid boss of the stage after the best, whose
    // health is 18 × 8 × stage².
    constexpr std::int64_t NewPlayersMost = 1200 * 144;
    constexpr std::int64_t MostAfterStage99 = 1200 * 144 * 100 * 100;
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    Player& player = NewPlayer();
    const auto raid = [&](std::int64_t damage) { return Function(player, "SubmitRaid", {{"damage", damage}}); };
    const struct {
        int Stage;
        std::int64_t Sent, Score;
        bool Clamped;
    } steps[] = {
        {0, Largest, NewPlayersMost, true},
        {0, NewPlayersMost, NewPlayersMost, false},
        {99, MostAfterStage99, MostAfterStage99, false},
        {99, MostAfterStage99 + 1, MostAfterStage99, true},
        {99, 5, MostAfterStage99, false},
    };
    for (const auto& [stage, sent, score, clamped] : steps) {
        Function(player, "SubmitStage", {{"stage", stage}});
        const Json answer = raid(sent);
        EXPECT_EQ(answer["score"], score) << sent;
        EXPECT_EQ(answer["clamped"], clamped) << sent;
    }
    EXPECT_EQ(Await(player.Services.Boards().GetScores("raid", 1)).at(0).Score, MostAfterStage99);
}

TEST(RaidCap, RisesWithTheStageAndSaturates) {
    const Backend::RaidCap cap(Core::AdventureBalance::Parse(ShippedTable("Balance")), 3);
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_LT(cap.At(0), cap.At(1));
    EXPECT_LT(cap.At(1'000'000), Largest);
    EXPECT_EQ(cap.At(std::numeric_limits<int>::max()), Largest);
    EXPECT_EQ(cap.At(Largest), Largest);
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

} // namespace
} // namespace Noruk::Testing
