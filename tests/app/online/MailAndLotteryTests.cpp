#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using Fault = TestNetwork::Fault;

constexpr double Hour = 3600;

/// A signed-in player with 1000 gold, a few minutes into an hour. A ticket costs 100 and wins 800.
struct Counter : LogCapture, testing::Test {
    Counter() {
        Game.UseRoundBalance({{"idleSecondsPerStack", "0"}});
        Game.PutSave({.totalStacks = 1000});
        WaitUntilMinute(5);
        Open("box");
    }

    void Open(const std::string& tab) {
        Game.Launch({"-panel", tab});
        Game.RunFor(2);
    }
    void WaitUntilMinute(double minute) { Game.Step(Hour - std::fmod(Game.TrueUnixSeconds(), Hour) + minute * 60); }
    void Post(const Backend::Mail& mail) {
        Server.Service.PostMail(std::string(Game.Online().Account.PlayerId()), mail);
    }
    /// Past the page's own buttons, which refuse most of these cases by themselves.
    void AskForTicket() {
        Game.Panel().LotteryBuyRequested.Raise(7);
        Game.Step();
    }
    [[nodiscard]] std::int64_t Spent() const { return Game.SaveOnDisk().spentStacks; }
    /// Starts the game again, which repeats what it has kept unheard, and kills it after so many changes to its files.
    void RestartKilledAfter(int changes) {
        Game.Files.ChangesLeft = changes;
        Open("box");
        Game.RunFor(10);
        Game.Crash();
        Game.Files.ChangesLeft.reset();
        Game.Files.Killed = false;
    }
    /// Whether the save on the disk has credited the call while the preferences still keep it unheard.
    [[nodiscard]] bool KeptPastTheSave(const std::string& callId) {
        const std::vector<std::string> credited = Game.SaveOnDisk().creditedCalls;
        return std::ranges::find(credited, callId) != credited.end() &&
               Game.Files.Contents[Game.Data / Engine::Preferences::FileName].find(callId) != std::string::npos;
    }

    TestServer Server;
    TestGame Game{&Server};
};

using Mail = Counter;
using Lottery = Counter;

TEST_F(Mail, OneMailIsGrantedSavedAndToldWithWhatWasSkipped) {
    const Core::WeaponInfo weapon =
        *std::ranges::find(Game.Session().Weapons().All(), Core::WeaponGrade::Epic, &Core::WeaponInfo::Grade);
    Post({.Title = "선물", .Rewards = {{"weapon", weapon.Id, 1}, {"box", "", 2}, {"spaceship", "", 1}}});
    EXPECT_TRUE(Game.SoonShows("새 우편 1통", 305));

    Game.ClickThrough({"TabMail", "Mail0/Claim"});
    EXPECT_TRUE(Game.SoonShows("무기 상자 +2, 알 수 없는 보상 1개 제외"));
    EXPECT_TRUE(Game.Shows("선물  " + weapon.Name));
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 2);
    EXPECT_EQ(Game.SaveOnDisk().weaponId, weapon.Id);
    EXPECT_TRUE(Game.Shows("받을 우편 없음"));
}

TEST_F(Mail, ARefusedClaimGrantsNothingAndCanBeMadeAgain) {
    Post({.Title = "a", .Rewards = {{"box", "", 3}}});
    Open("mail");
    Game.Network().Answer("functions/ClaimMail", R"({"error":"busy"})");
    Game.Click("ClaimAll");
    EXPECT_TRUE(Game.SoonShows("받기 실패"));
    Game.Network().Heal();
    Game.RunFor(300);
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 0);

    Game.Click("ClaimAll");
    EXPECT_TRUE(Game.SoonShows("a  무기 상자 +3"));
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 3);
}

TEST_F(Mail, AClaimWithoutAnAnswerIsRepeatedUntilOneComesAndGrantsOnce) {
    Open("mail");
    int boxes = 0;
    for (const Fault fault : {Fault::Unreachable, Fault::Nonsense, Fault::LoseAnswer}) {
        Post({.Title = "a", .Rewards = {{"box", "", 3}}});
        Post({.Title = "b", .Rewards = {{"petticket", "", 4}}});
        Game.RunFor(310);
        Game.Network().Break("functions/ClaimMail", fault);
        Game.Click("ClaimAll");
        EXPECT_TRUE(Game.SoonShows("받기 실패"));
        Game.RunFor(300);
        EXPECT_EQ(Game.Session().Save().weaponBoxes, boxes);

        Game.Network().Heal();
        EXPECT_TRUE(Game.SoonShows("우편 2통  펫 뽑기권 +4, 무기 상자 +3", 130));
        EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, boxes += 3);
        Game.Click("ClaimAll");
        EXPECT_TRUE(Game.SoonShows("받을 우편 없음"));
        EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, boxes);
    }
}

TEST_F(Mail, AClaimWhoseAnswerWasLostIsRepeatedAfterARestart) {
    Post({.Title = "a", .Rewards = {{"box", "", 3}}});
    Open("mail");
    Game.Network().Break("functions/ClaimMail", Fault::LoseAnswer);
    Game.Click("ClaimAll");
    EXPECT_TRUE(Game.SoonShows("받기 실패"));
    Game.Quit();

    Game.Network().Heal();
    Open("box");
    Game.RunFor(10);
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 3);
    Game.ClickThrough({"TabMail", "ClaimAll"});
    EXPECT_TRUE(Game.SoonShows("받을 우편 없음"));
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 3);
}

TEST_F(Mail, AKillWhileARepeatIsCreditedNeverCreditsItTwice) {
    const LogCapture quiet;
    int keptPastTheSave = 0; // Kills after the save was written and before the claim was forgotten.
    for (int changes = 0; changes < 12; ++changes) {
        SCOPED_TRACE(changes);
        const int boxes = Game.SaveOnDisk().weaponBoxes;
        Post({.Title = "a", .Rewards = {{"box", "", 3}}});
        Open("mail");
        Game.Network().Break("functions/ClaimMail", Fault::LoseAnswer);
        Game.Click("ClaimAll");
        ASSERT_TRUE(Game.SoonShows("받기 실패"));
        const auto& requests = Game.Network().Requests();
        const std::string claim = std::ranges::find(requests | std::views::reverse, std::string("functions/ClaimMail"),
                                                    &Game::TransportRequest::Operation)
                                      ->CallId;
        Game.Crash();
        Game.Network().Heal();
        RestartKilledAfter(changes);
        keptPastTheSave += KeptPastTheSave(claim);

        Open("box");
        Game.RunFor(10);
        EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, boxes + 3);
    }
    EXPECT_GT(keptPastTheSave, 0);
}

TEST_F(Mail, QuittingWhileAClaimIsUnderWayLosesNothing) {
    Post({.Title = "a", .Rewards = {{"box", "", 3}}});
    Open("mail");
    Game.Network().Add({.Operation = "functions/ClaimMail", .AnswerSeconds = 1});
    Game.Click("ClaimAll");
    Game.RunFor(0.2);
    Game.Quit();
    EXPECT_EQ(Game.SaveOnDisk().weaponBoxes, 3);
}

TEST_F(Lottery, ATicketIsPaidFirstAndItsPrizeComesByMail) {
    Game.Click("TabLottery");
    Game.Network().Add({.Operation = "functions/Lottery", .Times = 1, .RequestSeconds = 1});
    Game.Click("Number7");
    EXPECT_EQ(Spent(), 100);
    AskForTicket();
    EXPECT_TRUE(Game.SoonShows("7번 1장  추첨까지 55분"));
    EXPECT_TRUE(Game.SoonShows("내 번호 7 (1장, 100골드)"));
    EXPECT_EQ(Game.Session().Save().spentStacks, 100) << "the second request came while the first was out";

    WaitUntilMinute(0);
    EXPECT_TRUE(Game.SoonShows(" 당첨 7번  1장 당첨! 800골드", 10));
    Game.Click("TabMail");
    ASSERT_TRUE(Game.SoonShows("복권 당첨금", 305));
    const std::int64_t before = Game.Session().Save().totalStacks;
    Game.Click("ClaimAll");
    EXPECT_TRUE(Game.SoonShows("복권 당첨금  골드 +800"));
    EXPECT_EQ(Game.SaveOnDisk().totalStacks, before + 1 + 800);
}

TEST_F(Lottery, EveryTicketThatIsNotSoldIsRefunded) {
    const auto refusal = [](std::string reason) {
        return Game::TransportAnswer{200, R"({"ok":false,"hour":1,"reason":")" + std::move(reason) + R"("})"};
    };
    constexpr std::string_view Unheard = "응답 없음  취소되면 골드 돌려줌";
    const std::pair<TestNetwork::Rule, std::string_view> cases[] = {
        {{.Answer = refusal("limit")}, "회차당 최대 99장"},
        {{.Answer = refusal("closed")}, "추첨 중, 1분부터 판매"},
        {{.Trouble = Fault::Unreachable}, Unheard},
        {{.Trouble = Fault::Nonsense}, Unheard},
        {{.Trouble = Fault::Hang}, Unheard},
        {{.Trouble = Fault::LoseAnswer}, Unheard},
    };
    for (const auto& [rule, message] : cases) {
        Open("lottery");
        Game.Network().Add(rule);
        Game.Click("Number7");
        EXPECT_EQ(Spent(), 100);
        EXPECT_TRUE(Game.SoonShows(message, 60));
        EXPECT_EQ(Spent(), message == Unheard ? 100 : 0) << message;
        Game.Network().Heal();
        if (message == Unheard) {
            EXPECT_TRUE(Game.SoonShows("응답 없던 복권 취소  100골드 돌려줌", 70)) << "before the next call";
        }
        EXPECT_EQ(Spent(), 0) << message;
        Game.RunFor(40);
    }
    Open("lottery");
    EXPECT_TRUE(Game.SoonShows("구매한 번호 없음")) << "a refunded ticket does not play";
}

TEST_F(Lottery, AnUnheardTicketIsPaidBackInTheNextRunUnlessItsHourWasDrawnFirst) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn);
        Open("lottery");
        Game.Network().Break("functions/Lottery", Fault::LoseAnswer);
        Game.Click("Number7");
        EXPECT_TRUE(Game.SoonShows("응답 없음  취소되면 골드 돌려줌", 60));
        Game.Crash();

        Game.Network().Heal();
        if (drawn) {
            WaitUntilMinute(5);
        }
        Open("mail");
        Game.RunFor(10);
        EXPECT_EQ(Spent(), drawn ? 100 : 0);
        if (drawn) {
            EXPECT_TRUE(Game.SoonShows("복권 당첨금", 305)) << "the winning number is 7";
        } else {
            EXPECT_TRUE(Game.Shows("받을 우편 없음"));
        }
    }
}

TEST_F(Lottery, AKillWhileAWithdrawnTicketIsPaidBackNeverPaysItTwice) {
    const LogCapture quiet;
    int keptPastTheSave = 0; // Kills after the save was written and before the purchase was forgotten.
    Open("lottery");
    Game.Click("Number7");
    ASSERT_TRUE(Game.SoonShows("7번 1장")); // So that a second refund would show.
    for (int changes = 0; changes < 12; ++changes) {
        SCOPED_TRACE(changes);
        const std::int64_t gold = Game.SaveOnDisk().AvailableStacks();
        Open("lottery");
        Game.Network().Break("functions/Lottery", Fault::LoseAnswer);
        Game.Click("Number7");
        ASSERT_TRUE(Game.SoonShows("응답 없음  취소되면 골드 돌려줌", 60));
        const std::string buy = Game.Network().Requests().back().CallId;
        Game.Crash();
        Game.Network().Heal();
        RestartKilledAfter(changes); // Which tells the back end, and gives the price back.
        keptPastTheSave += KeptPastTheSave(buy);

        Open("box");
        Game.RunFor(10);
        EXPECT_EQ(Game.SaveOnDisk().AvailableStacks(), gold);
    }
    EXPECT_GT(keptPastTheSave, 0);
}

TEST_F(Lottery, NothingIsPaidForATicketThatCannotBeHad) {
    const auto expectRefusal = [&](std::string_view message) {
        AskForTicket();
        EXPECT_TRUE(Game.SoonShows(message, 0));
        EXPECT_EQ(Game.Session().Save().spentStacks, 0) << message;
    };
    Game.PcClockAhead = Hour / 2;
    WaitUntilMinute(0.5);
    expectRefusal("추첨 중, 1분부터 판매");
    Game.RunFor(40);

    for (const auto& [price, message] : {std::pair("0", "판매 중지"), std::pair("5000", "골드 부족  1장 5,000골드")}) {
        Game.UseRoundBalance({{"lotteryPrice", price}, {"idleSecondsPerStack", "0"}});
        Open("box");
        expectRefusal(message);
    }

    Game.UseRoundBalance();
    Game.Network().Break();
    Open("box");
    expectRefusal("서버 연결 후 구매 가능");
}

} // namespace
} // namespace Noruk::Testing
