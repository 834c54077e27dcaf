#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

/// Two players, each looking at the chat.
struct Chat : LogCapture, testing::Test {
    Chat() {
        Join(Ann, "가람");
        Join(Ben, "나래");
    }

    static void Join(TestGame& game, const std::string& nickname) {
        game.UseRoundBalance({{"eggDropChance", "1"}, {"eggHatchPresses", "30"}});
        game.Tables["ChatBannedWords"] = "바보";
        game.Launch({"-panel", "rank"});
        game.RunFor(1);
        game.Desktop().Window.Answers = {nickname};
        game.ClickThrough({"ModeAccount", "Rename", "TabChat"});
        game.RunFor(2);
    }

    static void Say(TestGame& game, const std::string& line) {
        game.Click("ChatInput");
        game.TypeText(line + "\n");
    }

    TestServer Server;
    TestGame Ann{&Server, "ann"};
    TestGame Ben{&Server, "ben"};
};

TEST_F(Chat, ATypedLineReachesTheOthersTickerAndTheKeyboardIsGivenBack) {
    Ben.RightClick();
    Say(Ann, "안녕하세오\b요 <b>");
    EXPECT_EQ(Ann.Desktop().Window.InFront, FakeWindow::Own);
    EXPECT_TRUE(Ben.SoonShows("가람: 안녕하세요 <b>"));
    EXPECT_TRUE(Ann.SoonShows("가람 안녕하세요"));

    Ann.Host().GetInput().PressEscape();
    Ann.Step();
    EXPECT_EQ(Ann.Desktop().Window.InFront, FakeWindow::PlayersWork);
}

TEST_F(Chat, ABannedWordIsMaskedAndCannotBeRepeated) {
    Say(Ann, "너 바보");
    EXPECT_TRUE(Ben.SoonShows("가람 너 **"));
    Ann.RunFor(3);
    Say(Ann, "너 바보");
    EXPECT_TRUE(Ann.SoonShows("같은 메시지는 연속으로 보낼 수 없습니다", 0));
    EXPECT_EQ(Ann.Network().Count("chat/send"), 1);
}

TEST_F(Chat, AFirstHatchAndAWorldFirstAreAnnouncedAndTheBoardShowsWho) {
    // The whole process speaks one language, so both players read English now.
    Ann.Quit();
    Ann.Launch({"-panel", "chat", "-lang", "en"});
    Ann.RunFor(2);
    for (int presses = 0; Ann.State().BestStage < 1 || !Ann.Session().BattlePet(); ++presses) {
        ASSERT_LT(presses, 2000);
        Ann.Type(1);
    }
    // A hatch is told in the words of the one who hatched it, a first clear of the server in the server's own.
    EXPECT_TRUE(Ben.SoonShows("★ 가람: [Egg] "));
    EXPECT_TRUE(Ben.SoonShows("★ 가람: 서버 최초 1", 60));
    Ben.ClickThrough({"TabRank", "ModeStage"});
    EXPECT_TRUE(Ben.RunUntil([&] { return Ben.Has("StageBoard/Row0/Name"); }, 200));
    EXPECT_EQ(dynamic_cast<Engine::Label&>(Ben.Node("StageBoard/Row0/Name")).ShownText(), "가람");
}

TEST_F(Chat, ALineCanBeReportedAndItsAuthorMutedForGood) {
    Say(Ann, "첫 줄");
    ASSERT_TRUE(Ben.SoonShows("가람 첫 줄"));
    Ben.ClickThrough({"ChatRow0", "Report"});
    EXPECT_TRUE(Ben.SoonShows("신고 접수", 0));
    Ben.RunFor(1);
    EXPECT_EQ(Ben.Network().Count("functions/ReportChat"), 1);

    Ben.Click("Mute");
    EXPECT_TRUE(Ben.SoonShows("가람 님 차단", 0));
    Ben.Quit();
    EXPECT_THAT(Ben.SaveOnDisk().chatMuted, testing::ElementsAre(Ann.Online().Account.PlayerId()));

    Ben.Launch({"-panel", "chat"});
    ASSERT_TRUE(Ben.SoonShows("대화 없음"));
    Ann.RunFor(3);
    Say(Ann, "둘째 줄");
    ASSERT_TRUE(Ann.SoonShows("가람 둘째 줄"));
    EXPECT_FALSE(Ben.SoonShows("가람"));
}

} // namespace
} // namespace Noruk::Testing
