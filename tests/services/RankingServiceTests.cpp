#include "core/RaidLedger.h"
#include "services/ClientTest.h"
#include "services/FunctionCall.h"
#include "services/PlayerNames.h"
#include "services/RankingService.h"
#include "support/LocalZone.h"

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* SubmitStage = "functions/SubmitStage";
constexpr const char* SubmitRaid = "functions/SubmitRaid";

struct RankingServiceTest : Testing::ClientTest {
    RankingServiceTest() { Start({}); }

    void Start(RankingService::PlayerIds testAccounts) {
        Ranking.emplace(Online, Account, std::move(testAccounts));
        Listening += Ranking->WorldFirst.Subscribe([this](int from, int to) { WorldFirsts.emplace_back(from, to); });
    }

    void TickClient(double now) override {
        Ranking->Tick(BestStage, now);
        if (Showing) {
            Ranking->WantBoard(now);
            Ranking->WantRaidBoard(now, UnixNow());
        }
    }

    void AddRival(const std::string& name, int stage) {
        Testing::TestDevice rival(Server);
        rival.SignIn();
        Server.Await(rival.Services().Authentication().UpdatePlayerName(name));
        Server.Await(FunctionCall("SubmitStage").With("stage", stage).Send(rival.Services()));
    }

    [[nodiscard]] std::int64_t UnixNow() const { return static_cast<std::int64_t>(Server.Clock.UnixSeconds()); }

    std::optional<RankingService> Ranking;
    int BestStage = 0;
    bool Showing = false;
    std::vector<std::pair<int, int>> WorldFirsts;
    Base::Subscriptions Listening;
};

TEST_F(RankingServiceTest, SendsAStageEveryTenMinutesButARecordWithinSeconds) {
    AddRival("rival", 5);
    Play(Moment);
    BestStage = 2;
    EXPECT_EQ(SecondsUntil(SubmitStage), FrameSeconds);
    BestStage = 5;
    EXPECT_NEAR(SecondsUntil(SubmitStage), 600, FrameSeconds);
    BestStage = 7;
    EXPECT_NEAR(SecondsUntil(SubmitStage), 5, FrameSeconds);
    Play(700);

    EXPECT_THAT(Sent<int>(SubmitStage, "stage"), ElementsAre(2, 5, 7));
    EXPECT_THAT(WorldFirsts, ElementsAre(Pair(6, 7)));
}

TEST_F(RankingServiceTest, TriesARefusedStageAgainAfterTwoMinutes) {
    AddRival("rival", 5);
    Network.Answer(SubmitStage, R"({"error":"no"})");
    BestStage = 2;
    SecondsUntil(SubmitStage);
    EXPECT_NEAR(SecondsUntil(SubmitStage), 120, FrameSeconds);
    EXPECT_TRUE(Log.Has("[Ranking] 서버 스크립트 오류: no"));
}

TEST_F(RankingServiceTest, MergesFirstClearsUntilTheServerHasCaughtUp) {
    Network.Answer(SubmitStage, R"({"score":7,"clamped":true,"worldFirstFrom":5,"worldFirstTo":7})");
    BestStage = 9;
    SecondsUntil(SubmitStage);
    Network.Answer(SubmitStage, R"({"score":9,"worldFirstFrom":9,"worldFirstTo":9})");
    EXPECT_NEAR(SecondsUntil(SubmitStage), 30, FrameSeconds);
    EXPECT_THAT(WorldFirsts, ElementsAre());

    Network.Answer(SubmitStage, R"({"score":10,"worldFirstFrom":10,"worldFirstTo":3})");
    BestStage = 10;
    Play(20);
    EXPECT_THAT(WorldFirsts, ElementsAre(Pair(5, 9)));
}

TEST_F(RankingServiceTest, SettlesOnceAndSendsTheBestWaitingRun) {
    for (const int damage : {300, 500, 0, -1, 400}) {
        Ranking->SubmitRaid(damage);
    }
    Play(60);
    EXPECT_THAT(Sent<int>(SubmitRaid, "damage"), ElementsAre(0, 500));
}

TEST_F(RankingServiceTest, ARunSurvivesAnOutageAndCountsThoughYesterdaysWasBetter) {
    Ranking->SubmitRaid(500);
    Play(Moment);
    Server.Step(24 * 3600);

    Network.Break();
    Ranking->SubmitRaid(200);
    Play(20);
    Network.Heal();
    EXPECT_NEAR(SecondsUntil(SubmitRaid), 100, Moment);
    Showing = true;
    Play(2 * Moment);
    EXPECT_EQ(Ranking->RaidSnapshot()->Mine.value().Stage, 200);
}

TEST_F(RankingServiceTest, ATestAccountOnlySettles) {
    Start(RankingService::ParseTestAccounts("# ours\r\n\r\n  " + Device.SignIn() + " # this one\r\nother\r\n"));
    BestStage = 3;
    Ranking->SubmitRaid(500);
    Play(60);

    EXPECT_THAT(Sent<int>(SubmitRaid, "damage"), ElementsAre(0));
    EXPECT_EQ(Calls(SubmitStage) + Calls("boards/"), 0);
    EXPECT_TRUE(Ranking->IsTestPlayer("other"));
    EXPECT_FALSE(Ranking->IsTestPlayer(""));
}

TEST_F(RankingServiceTest, ShowsTheBoardAndReloadsItWhenThePlayersRowChanges) {
    Ranking->Rename("노루", nullptr); // Refused before the sign-in, to nobody.
    AddRival("라이벌", 5);
    Play(Moment);
    EXPECT_EQ(Calls("boards/own"), 0);
    Showing = true;
    Play(Moment);
    const RankingEntry rival{1, "라이벌", 5, false};
    EXPECT_THAT(Ranking->Snapshot()->Top, ElementsAre(rival));
    EXPECT_FALSE(Ranking->Snapshot()->Mine);

    BestStage = 3;
    Play(Moment);
    std::vector<std::string> told;
    for (int click = 0; click < 2; ++click) {
        Ranking->Rename("노루", [&](const std::string& message) { told.push_back(message); });
    }
    Play(Moment);
    const RankingEntry me{2, "노루", 3, true};
    EXPECT_THAT(told, ElementsAre("서버 연결 후 변경 가능", "닉네임 변경  노루"));
    EXPECT_THAT(Ranking->Snapshot()->Top, ElementsAre(rival, me));
    EXPECT_EQ(Ranking->Snapshot()->Mine, me);
}

TEST_F(RankingServiceTest, KeepsABoardThreeMinutesAndAFailureTwo) {
    Network.Break();
    Showing = true;
    Play(Moment);
    EXPECT_EQ(Ranking->Snapshot()->StatusText, "서버 연결 실패");
    EXPECT_EQ(Ranking->RaidSnapshot()->StatusText, "서버 연결 중");

    Network.Heal();
    SecondsUntil("boards/own");
    Play(Moment);
    EXPECT_FALSE(Ranking->Snapshot()->StatusText);

    Network.Answer("boards/own", R"({"entry":"nonsense"})");
    EXPECT_NEAR(Moment + SecondsUntil("boards/own"), 180, 2 * FrameSeconds);
    Play(Moment);
    EXPECT_EQ(Ranking->Snapshot()->StatusText, "랭킹을 불러오지 못했습니다");
    EXPECT_EQ(Ranking->RaidSnapshot()->StatusText, "레이드 랭킹을 불러오지 못했습니다");
    EXPECT_NEAR(Moment + SecondsUntil("boards/own"), 120, 2 * FrameSeconds);
}

TEST_F(RankingServiceTest, DropsTheRaidBoardWhenTheRaidDayEnds) {
    Ranking->SubmitRaid(500);
    Play(Moment);
    const int today = Core::RaidLedger::DayOf(UnixNow());
    while (Core::RaidLedger::DayOf(UnixNow() + 60) == today) {
        Server.Step(30);
    }
    Showing = true;
    Play(Moment);
    ASSERT_EQ(Core::RaidLedger::DayOf(UnixNow()), today);
    EXPECT_EQ(Ranking->RaidSnapshot()->Mine.value().Stage, 500);

    Play(60);
    ASSERT_NE(Core::RaidLedger::DayOf(UnixNow()), today);
    EXPECT_THAT(Ranking->RaidSnapshot()->Top, testing::IsEmpty()) << "today's board has no run yet";
}

TEST_F(RankingServiceTest, DropsTheRaidBoardWhenTheBackEndsDayEndsThoughThePlayersGoesOn) {
    const Testing::LocalZone local("UTC0");
    Server.Clock.SetUnixSeconds(1'764'072'000); // noon
    Play(Moment);
    const auto raidLoads = [this] { return std::ranges::count(Sent<std::string>("boards/top", "board"), "raid"); };
    const std::int64_t serverMidnight = UnixNow() + 100;
    Network.Answer("boards/top", R"({"entries":[],"endsAt":)" + std::to_string(serverMidnight) + "}");
    Showing = true;
    Play(Moment);
    EXPECT_EQ(raidLoads(), 1);
    Play(static_cast<double>(serverMidnight - UnixNow()) - 1);
    EXPECT_EQ(raidLoads(), 1);
    Play(2);
    EXPECT_EQ(raidLoads(), 2);
    Play(BoardCache::BoardCacheSeconds - Moment);
    EXPECT_EQ(raidLoads(), 2) << "a back end whose clock is behind says the same end again, and is asked again only "
                                 "when the board has grown old";
}

TEST(PlayerNames, ShortensAtTheLastSuffix) {
    const std::pair<const char*, const char*> cases[] = {
        {"노루#1234", "노루"}, {"a#b#1", "a#b"}, {"#1", "#1"}, {"plain", "plain"}, {"", "이름 없음"}};
    for (const auto& [name, shortName] : cases) {
        EXPECT_EQ(PlayerNames::ShortName(name), shortName);
    }
}

TEST(PlayerNames, ChecksANickname) {
    const std::pair<const char*, const char*> cases[] = {
        {" 노루_a-1 ", "노루_a-1"}, {"가나다라마바사아자차카타", "가나다라마바사아자차카타"},
        {"가", "닉네임은 2~12자"},  {"abcdefghijklm", "닉네임은 2~12자"},
        {"a b!", "띄어쓰기 불가"},  {"a#b c", "글자, 숫자, _, -만 가능"},
    };
    for (const auto& [typed, result] : cases) {
        const Core::CheckedText checked = PlayerNames::ValidateName(typed);
        EXPECT_EQ(checked.Text.value_or(checked.Error), result);
    }
}

} // namespace
} // namespace Noruk::Game
