#include "os/Path.h"
#include "support/posix/DesktopPlayer.h"
#include "support/posix/RefusingProxy.h"
#include "support/posix/ServerProcess.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using namespace std::chrono_literals;

using Save = Game::WidgetSaveData;

constexpr std::string_view Username = "doe";
constexpr std::string_view Password = "Fawn-2026";

/// Two players on two machines, who have both reached the board and have their panels open. Each reaches the server
/// through a proxy of its own.
class RealServer : public testing::Test {
protected:
    void SetUp() override {
        Join(home, homeProxy, {.level = 1, .stage = 3, .bestStage = 2, .petTickets = 7});
        Join(office, officeProxy, {.level = 1, .stage = 2, .bestStage = 1});
    }

    static void Join(DesktopPlayer& player, const RefusingProxy& proxy, const Save& save) {
        player.Variables = {"NORUK_SERVER_URL=" + proxy.Address()};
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

    /// From the ranking page.
    static void SignUp(DesktopPlayer& player) {
        constexpr int ToTheButtonBefore = -48;
        OpenAccount(player);
        player.Click({"로그인", ToTheButtonBefore}, player.HasWindow("가입"));
        for (const std::string_view answer : {Username, Password, Password}) {
            player.Answer("가입", answer);
        }
        player.Await(player.Sees("클라우드 저장"), "the first upload");
    }

    /// From the ranking page; the game starts again as that player, with the panel closed.
    static void SignIn(DesktopPlayer& player) {
        OpenAccount(player);
        player.Click({"로그인"}, player.HasWindow("로그인"));
        player.Answer("로그인", Username);
        player.Answer("로그인", Password);
        EXPECT_EQ(player.Process().WaitForExit(), 0);
        player.AwaitStart();
    }

    /// Opens the account page of a game that has just started, and waits there for an upload to have landed.
    static void AwaitUpload(DesktopPlayer& player) {
        player.OpenPanel();
        player.Click({"랭킹"}, player.Sees("계정"));
        OpenAccount(player);
        player.Await(player.Sees("클라우드 저장 방금"), "an upload");
    }

    /// The game there plays on, with something to upload, and learns of the takeover at its next upload.
    static void AwaitTakeover(DesktopPlayer& player) {
        player.Desktop.PressKey("Shift_L");
        player.Await(player.HasLogged("이 계정으로 로그인 — 저장을 멈추고"), "the news of the takeover");
        EXPECT_EQ(player.Process().WaitForExit(), 0);
    }

    /// As an operator does, into the file of the running server.
    void PostGold(std::int64_t gold) const {
        SQLite::Database(Os::ToText(serverData.Path() / "server.db"), SQLite::OPEN_READWRITE)
            .exec("INSERT INTO mail (player, title, rewards) SELECT id, 'Gift', '[{\"type\":\"gold\",\"count\":" +
                  std::to_string(gold) + "}]' FROM players WHERE username = '" + std::string(Username) + "'");
    }

    TempFolder serverData;
    ServerProcess server{serverData.Path()};
    RefusingProxy homeProxy{server.Port()};
    RefusingProxy officeProxy{server.Port()};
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

TEST_F(RealServer, AClaimedMailReachesTheMachineThatTakesTheAccountOverSoonAfter) {
    constexpr std::int64_t Gold = 1000;
    home.Click({"랭킹"}, home.Sees("계정"));
    SignUp(home);
    PostGold(Gold);
    home.Click({"우편"}, home.Sees("모두 받기"));
    home.Await(home.Sees("Gift"), "the mail to be listed");
    const std::int64_t before = home.SaveOnDisk().totalStacks;
    home.Click({"모두 받기"}, home.HasSaved([&](const Save& s) { return s.totalStacks >= before + Gold; }));

    // Long before the home game's next minute.
    office.Click({"랭킹"}, office.Sees("계정"));
    SignIn(office);
    office.Await(office.HasSaved([&](const Save& s) { return s.totalStacks >= before + Gold; }),
                 "the gold in the cloud's save");
    AwaitTakeover(home);
}

TEST_F(RealServer, TheMachineSignedInLastKeepsTheAccountThoughItsFirstUploadsAreRefusedForAWhile) {
    home.Click({"랭킹"}, home.Sees("계정"));
    SignUp(home);

    officeProxy.RefuseFrom("cloud/save", 5s);
    office.Click({"랭킹"}, office.Sees("계정"));
    SignIn(office);
    office.Await([&] { return officeProxy.HasRefused(); }, "the refusal to end");
    AwaitTakeover(home);
    AwaitUpload(office);

    homeProxy.RefuseFrom("cloud/save", 50s);
    home.Launch();
    home.Await([&] { return homeProxy.HasRefused(); }, "the refusal to end");
    AwaitTakeover(office);
    AwaitUpload(home);
}

} // namespace
} // namespace Noruk::Testing
