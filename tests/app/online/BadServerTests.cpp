#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using Fault = TestNetwork::Fault;

/// What a page shows, and the clicks that lead there from the one before.
struct Page {
    std::vector<std::string_view> Clicks;
    std::string_view Text;
};

void ExpectPages(TestGame& game, const std::vector<Page>& pages, double seconds) {
    for (const auto& [clicks, text] : pages) {
        for (const std::string_view button : clicks) {
            game.Click(button);
        }
        EXPECT_TRUE(game.SoonShows(text, seconds)) << text;
    }
}

const std::vector<Page> LivePages{
    {{"TabRank", "ModeStage"}, "순위 없음"},
    {{"ModeRaid"}, "오늘 레이드 기록 없음"},
    {{"ModeAccount"}, "이 PC에만 저장  가입하면 클라우드에도"},
    {{"TabChat"}, "대화 없음"},
    {{"TabMail"}, "받을 우편 없음"},
    {{"TabLottery"}, "구매한 번호 없음"},
};

/// Down, slow, behind a hotel's portal, answering something else, and failing.
const TestNetwork::Rule Troubles[] = {
    {.Trouble = Fault::Unreachable},
    {.Trouble = Fault::Hang},
    {.Trouble = Fault::Nonsense},
    {.Answer = Game::TransportAnswer{200, "[1,2,3]"}},
    {.Answer = Game::TransportAnswer{500, "{}"}},
};

struct BadServer : LogCapture, testing::TestWithParam<std::size_t> {
    BadServer() { Game.UseRoundBalance({{"idleSecondsPerStack", "0"}}); }

    void Break(std::string operation) {
        TestNetwork::Rule rule = Troubles[GetParam()];
        rule.Operation = std::move(operation);
        Game.Network().Add(rule);
    }

    void ExpectToPlayOnAndRecover() {
        const std::int64_t before = Game.Session().Save().totalStacks;
        Game.Type(10);
        Game.Step(30);
        EXPECT_EQ(Game.SaveOnDisk().totalStacks, before + 10);

        Game.Network().Heal();
        for (int wait = 0; wait < 20; ++wait) {
            Game.Step(10);
        }
        ExpectPages(Game, LivePages, 5);
        EXPECT_THAT(Lines(Base::Log::Level::Error), testing::IsEmpty());
    }

    TestServer Server;
    TestGame Game{&Server};
};

TEST_P(BadServer, FromTheStartItHoldsUpNoFrameAndThePagesSaySo) {
    Break("");
    Game.Launch({"-panel", "rank"});
    EXPECT_LT(Game.Host().GetClock().Now(), 0.2);
    ExpectPages(Game,
                {{{}, "서버 연결 실패"},
                 {{"ModeAccount"}, "서버 연결 실패  이 PC에만 저장"},
                 {{"TabChat"}, "채팅 연결 중"},
                 {{"TabMail"}, "서버 연결 중"},
                 {{"TabLottery"}, "서버 연결 중"}},
                60);
    ExpectToPlayOnAndRecover();
}

TEST_P(BadServer, AfterTheSignInEachPageTellsOfItsOwnFailure) {
    for (const char* operation : {"functions/", "boards/", "chat/"}) {
        Break(operation);
    }
    Game.Launch({"-panel", "rank"});
    ExpectPages(Game,
                {{{}, "랭킹을 불러오지 못했습니다"},
                 {{"ModeRaid"}, "레이드 랭킹을 불러오지 못했습니다"},
                 {{"TabChat"}, "채팅 연결 실패"},
                 {{"TabMail"}, "우편을 불러오지 못했습니다"},
                 {{"TabLottery"}, "복권 정보를 불러오지 못했습니다"}},
                60);
    ExpectToPlayOnAndRecover();
}

INSTANTIATE_TEST_SUITE_P(Troubles, BadServer, testing::Range<std::size_t>(0, std::size(Troubles)));

TEST(NoServer, EveryTabIsAliveOnTheGamesOwnBackEndWhichRemembers) {
    const LogCapture log;
    TestGame game;
    game.UseRoundBalance();
    game.PutSave({.totalStacks = 1000});
    game.Launch({"-panel", "box"});
    ExpectPages(game, LivePages, 5);

    game.ClickThrough({"Number3", "TabChat", "ChatInput"});
    game.TypeText("혼잣말\n");
    game.RunFor(1);
    game.Quit();

    game.Launch({"-panel", "chat"});
    ExpectPages(game, {{{}, "혼잣말"}, {{"TabLottery"}, "내 번호 3 (1장, 100골드)"}}, 5);
    EXPECT_TRUE(game.Host().GetHttp().Requests().empty());
    EXPECT_THAT(log.Lines(Base::Log::Level::Warning), testing::IsEmpty());
}

} // namespace
} // namespace Noruk::Testing
