#include "app/DurationText.h"
#include "app/online/TwoMachines.h"
#include "core/AccountRules.h"
#include "session/WidgetMenu.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using testing::ElementsAre;
namespace Menu = Game::WidgetMenu;
namespace Rules = Core::AccountRules;

/// A new machine, with an anonymous player who looks at the account card.
struct AccountCard : LogCapture, testing::Test {
    AccountCard() { Open(); }

    void Open() {
        Desk.Launch({"-panel", "rank"});
        Desk.Click("ModeAccount");
    }

    /// Clicks a button of the card and answers its dialog; when the answers run out, the player cancels.
    void Use(std::string_view button, std::deque<std::optional<std::string>> answers) {
        Desk.RunFor(1);
        Desk.Desktop().Window.Answers = std::move(answers);
        Desk.Click(button);
    }

    /// Each question as "prompt [initial text]", or with "[*]" when it is masked.
    std::vector<std::string> Asked() {
        std::vector<std::string> asked;
        for (const Platform::TextQuestion& question : Desk.Desktop().Window.Questions) {
            asked.push_back(question.Prompt + " [" + question.Initial + (question.Password ? "*]" : "]"));
        }
        return asked;
    }

    TestServer Server;
    Machine Desk{Server};
};

TEST_F(AccountCard, NothingIsAskedBeforeTheSignIn) {
    Desk.Network().Add({.RequestSeconds = 5});
    Open();
    Desk.ClickThrough({"Rename", "SignUp", "SignIn"});
    EXPECT_TRUE(Desk.Shows("서버 연결 중"));
    for (const auto& [command, notice] :
         {std::pair(Menu::RenamePlayer, "서버 연결 후 변경 가능"), std::pair(Menu::SignUp, "서버 연결 후 가입 가능"),
          std::pair(Menu::SignIn, "서버 연결 후 로그인 가능")}) {
        Desk.Command(command);
        EXPECT_TRUE(Desk.Shows(notice)) << notice;
    }
    EXPECT_THAT(Asked(), ElementsAre());
}

TEST_F(AccountCard, SigningUpAsksAgainUntilEachAnswerIsRight) {
    Use("SignUp", {" a b ", " Carol ", "short", Machine::Password, "Secret-124", Machine::Password});
    EXPECT_THAT(Asked(), ElementsAre(Rules::UsernamePrompt() + " []", "아이디는 영문, 숫자, . - @ _ 만 가능 [a b]",
                                     Rules::PasswordPrompt() + " [*]", "비밀번호는 8~30자 [*]",
                                     Rules::PasswordRepeatPrompt() + " [*]", "비밀번호 불일치  다시 입력 [*]"));
    EXPECT_TRUE(Desk.Shows("가입 중"));
    EXPECT_TRUE(Desk.SoonShows("가입 완료  아이디 carol"));
    EXPECT_TRUE(Desk.SoonShows("클라우드 저장 방금"));
    EXPECT_FALSE(Has(Machine::Password));

    Desk.Command(Menu::SignUp);
    EXPECT_TRUE(Desk.Shows("이미 가입한 계정  아이디 carol"));
    Use("SignIn", {"CAROL"});
    EXPECT_TRUE(Desk.Shows("지금 로그인한 아이디"));
}

// A dialog that opens while the keyboard is being handed back to the player's program may be left without it, so a
// conversation keeps the keyboard from its first question to its last, and only then hands it back.
TEST_F(AccountCard, AConversationHandsTheKeyboardBackOnceAfterItsLastQuestion) {
    using Platform::WindowId;
    constexpr WindowId Work = FakeWindow::PlayersWork;
    constexpr WindowId Own = FakeWindow::Own;
    const struct {
        std::string_view button;
        std::deque<std::optional<std::string>> answers;
        std::vector<WindowId> inFront;
    } cases[] = {
        {"SignUp", {"carol", Machine::Password}, {Work, Own, Own}},
        {"SignIn", {"bob", Machine::Password}, {Work, Own}},
        {"SignUp", {"carol", "short", Machine::Password, Machine::Password}, {Work, Own, Own, Own}},
    };
    for (const auto& [button, answers, inFront] : cases) {
        FakeWindow& window = Desk.Desktop().Window;
        window.InFrontAsAsked.clear();
        window.DialogsOpened = 0;
        Use(button, answers);
        EXPECT_EQ(window.InFrontAsAsked, inFront) << button << " with " << answers.size() << " answers";
        EXPECT_EQ(window.DialogsOpened, 1) << button;
        EXPECT_FALSE(window.DialogUp) << button;
        EXPECT_EQ(window.InFront, Work) << button;
    }
}

TEST_F(AccountCard, CancellingAtAnyQuestionSendsNothing) {
    Desk.RunFor(2);
    const int calls = Desk.Network().Count("");
    Use("SignUp", {});
    Use("SignUp", {"carol"});
    Use("SignUp", {"carol", Machine::Password});
    Use("SignIn", {"bob", ""});
    Use("Rename", {});
    Desk.RunFor(1);
    EXPECT_EQ(Asked().size(), 9U);
    EXPECT_EQ(Desk.Network().Count(""), calls);
}

TEST_F(AccountCard, ARefusedNicknameIsNotAskedForAgain) {
    Use("Rename", {"노루"});
    EXPECT_TRUE(Desk.SoonShows("닉네임 변경  노루"));
    Use("Rename", {"노 루"});
    EXPECT_TRUE(Desk.Shows("띄어쓰기 불가"));
    EXPECT_THAT(Asked(), ElementsAre(testing::_, "닉네임 (2~12자, 띄어쓰기 없음) [노루]"));
}

// The dialog holds the frame up for as long as the player types, and the next frame begins that much later.
TEST_F(AccountCard, ARefusedNicknameIsShownOnceTheDialogHasClosed) {
    constexpr double TypingSeconds = 8;
    Desk.Desktop().Window.WhileModal = [this] { Desk.Host().GetClock().Hold(TypingSeconds); };
    for (const auto& [answer, refusal] :
         {std::pair("<b>bad", "글자, 숫자, _, -만 가능"), std::pair("노 루", "띄어쓰기 불가")}) {
        Use("Rename", {answer});
        Desk.Step(TypingSeconds);
        EXPECT_TRUE(Desk.Shows(refusal)) << answer;
    }
}

TEST_F(AccountCard, SigningInToOnesOwnUnconfirmedSignUpKeepsTheSave) {
    Desk.Network().Break("player/link", TestNetwork::Fault::LoseAnswer);
    Use("SignUp", {"carol", Machine::Password, Machine::Password});
    ASSERT_TRUE(Desk.SoonShows("가입 실패"));

    Use("SignIn", {"carol", Machine::Password});
    const Progress before = Desk.Playing();
    ASSERT_TRUE(Desk.RunUntil([&] { return !Desk.IsRunning(); }));
    Desk.Launch();
    EXPECT_EQ(Desk.Online().Account.Username(), "carol");
    EXPECT_EQ(Desk.Playing(), before);
}

TEST_F(AccountCard, MovesAGameToAnotherMachine) {
    Use("SignUp", {"carol", Machine::Password, Machine::Password});
    Desk.Type(40);
    Desk.RunFor(2);
    Desk.ClickThrough({"Settings", "Quit", "Confirm"});
    const Progress last = Desk.Playing();
    ASSERT_TRUE(Desk.RunUntil([&] { return !Desk.IsRunning(); }, 3));

    Machine laptop(Server);
    laptop.Launch({"-panel", "rank", "-lang", "en", "-length", "480"});
    laptop.RunFor(1);
    laptop.Desktop().Window.Answers = {"carol", Machine::Password};
    laptop.ClickThrough({"ModeAccount", "SignIn"});
    ASSERT_TRUE(laptop.RunUntil([&] { return !laptop.IsRunning(); }, 5));
    ASSERT_EQ(laptop.Launches.size(), 1U);
    EXPECT_THAT(laptop.Launches[0].Arguments, ElementsAre("-panel", "rank", "-lang", "en"))
        << "the save keeps the length, which the cloud's may have changed";
    laptop.Launch();
    EXPECT_EQ(laptop.Playing(), last) << "the last presses went up as the desk quit";
}

TEST_F(AccountCard, SaysWhereTheSaveGoes) {
    Desk.Network().Break();
    Open();
    EXPECT_TRUE(Desk.SoonShows("서버 연결 실패  이 PC에만 저장"));
    Desk.Network().Heal();
    EXPECT_TRUE(Desk.SoonShows("이 PC에만 저장  가입하면 클라우드에도", 125));

    Use("SignUp", {"carol", Machine::Password, Machine::Password});
    Desk.RunFor(1);
    Open();
    EXPECT_TRUE(Desk.SoonShows("클라우드 연결됨"));
    Desk.RunFor(1);
    Desk.Network().Add({.Operation = "cloud/save", .Times = 1, .AnswerSeconds = 0.5});
    Desk.Earn(1);
    Desk.Earn(0);
    EXPECT_TRUE(Desk.Shows("클라우드 올리는 중"));
    Desk.Network().Break();
    Desk.RunFor(58);
    EXPECT_TRUE(Desk.Shows("클라우드 저장 방금"));
    EXPECT_TRUE(Desk.SoonShows("클라우드 저장 1분 전", 3));
    EXPECT_TRUE(Desk.SoonShows("클라우드 올리기 실패  다시 시도 중"));
}

TEST(DurationText, UsesTheLargestUnitsThatFit) {
    const std::pair<double, const char*> cases[] = {{59, "59초"}, {59.2, "1분"}, {3630, "1시간"}, {3725, "1시간 2분"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Game::DurationText(seconds), text);
    }
}

} // namespace
} // namespace Noruk::Testing
