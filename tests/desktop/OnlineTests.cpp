#include "support/posix/DesktopPlayer.h"
#include "support/posix/ServerProcess.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using Save = Game::WidgetSaveData;

constexpr std::string_view Username = "doe";
constexpr std::string_view Password = "Fawn-2026";

/// Two players on two machines, who have both reached the board and have their panels open.
class RealServer : public testing::Test {
protected:
    void SetUp() override {
        Join(home, {.level = 1, .stage = 3, .bestStage = 2, .petTickets = 7});
        Join(office, {.level = 1, .stage = 2, .bestStage = 1});
    }

    void Join(DesktopPlayer& player, const Save& save) const {
        player.Variables = {"NORUK_SERVER_URL=" + server.Address()};
        player.PutSave(save);
        player.Launch();
        player.Await(player.HasLogged("[Ranking] 올림"), "the score to go up");
        player.Await(player.HasLogged("[Chat] 연결 — "), "the chat");
        player.OpenPanel();
    }

    static std::string NameOf(const DesktopPlayer& player) {
        const std::string name = player.Process().Last("[Ranking] 시작 ");
        return name.substr(0, name.find('#'));
    }

    /// From the ranking page. The chip's tooltip has the words of the buttons in it.
    static void OpenAccount(DesktopPlayer& player) {
        player.Click({"계정"}, player.Sees("비밀번호 찾기 없음"));
        player.Await(std::not_fn(player.Sees("가입과 로그인")), "the tooltip to go");
    }

    static void Chat(DesktopPlayer& from, DesktopPlayer& to, const std::string& line) {
        from.Say(line);
        to.Await(to.Sees(line), "the line " + line);
    }

    TempFolder serverData;
    ServerProcess server{serverData.Path()};
    DesktopPlayer home{"home"};
    DesktopPlayer office{"office"};
};

TEST_F(RealServer, TwoPlayersMeetAndThenOneTakesTheOthersAccountOver) {
    constexpr int ToTheButtonBefore = -48;
    home.Click({"랭킹"}, home.Sees(NameOf(office)));
    office.Click({"랭킹"}, office.Sees(NameOf(home)));

    OpenAccount(home);
    home.Click({"로그인", ToTheButtonBefore}, home.HasWindow("가입"));
    for (const std::string_view answer : {Username, Password, Password}) {
        home.Answer("가입", answer);
    }
    home.Await(home.Sees("클라우드 저장"), "the first upload");

    home.Click({"채팅"}, home.Sees("메시지 입력"));
    office.Click({"채팅"}, office.Sees("메시지 입력"));
    Chat(home, office, "안녕 노루");
    Chat(office, home, "반가워");

    // The game at home plays on meanwhile, with something to upload, and learns of the takeover at its next upload.
    home.Desktop.PressKey("Shift_L");
    office.Click({"랭킹"}, office.Sees("계정"));
    OpenAccount(office);
    office.Click({"로그인"}, office.HasWindow("로그인"));
    office.Answer("로그인", Username);
    office.Answer("로그인", Password);
    EXPECT_EQ(office.Process().WaitForExit(), 0);
    office.AwaitStart();
    office.OpenPanel();
    office.Click({"설정"}, office.Sees("투명도"));
    office.Click({"자동 도전 켬"}, office.HasSaved([](const Save& s) { return s.bossAutoOff && s.petTickets == 7; }));
    office.Click({"랭킹"}, office.Sees("계정"));
    OpenAccount(office);
    office.Await(office.Sees("클라우드 저장"), "an upload");

    home.Desktop.PressKey("Shift_L"); // Something to save.
    home.Await(home.HasLogged("이 계정으로 로그인 — 저장을 멈추고"), "the news of the takeover");
    EXPECT_EQ(home.Process().WaitForExit(), 0);

    office.CloseGame();
    home.Launch();
    EXPECT_THAT(home.Process().Last("클라우드 세이브 "), testing::EndsWith("→ Cloud"));
    EXPECT_THAT(office.Log(), testing::Not(testing::HasSubstr("잠금 충돌")));
    EXPECT_THAT(home.Log() + office.Log() + server.Output(), testing::Not(testing::HasSubstr(Password)));
}

} // namespace
} // namespace Noruk::Testing
