#include "app/DurationText.h"
#include "app/online/Machine.h"
#include "core/AccountRules.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Noruk::Testing {
namespace {

using testing::ElementsAre;
namespace Rules = Core::AccountRules;

/// The desk is a new machine here, with an anonymous player.
struct AccountPromptsTest : LogCapture, TwoMachines, testing::Test {
    AccountPromptsTest() {
        Desk.Crash();
        Desk.Disk.Files.clear();
        Desk.Device.Store.Secret.reset();
        Desk.Questions.clear();
        Restart(Desk);
    }

    Game::AccountPrompts& Prompts() { return Desk.Game->Prompts; }
    std::string Status() { return Prompts().Snapshot().SaveStatus; }

    /// Each question as "prompt [initial text]", or with "[*]" when it is masked.
    std::vector<std::string> Asked() const {
        std::vector<std::string> asked;
        for (const Platform::TextQuestion& question : Desk.Questions) {
            asked.push_back(question.Prompt + " [" + question.Initial + (question.Password ? "*]" : "]"));
        }
        return asked;
    }
};

TEST_F(AccountPromptsTest, NothingIsAskedBeforeTheSignIn) {
    Prompts().PromptRename();
    Prompts().PromptSignUp();
    Prompts().PromptSignIn();
    EXPECT_THAT(Desk.Told, ElementsAre("서버 연결 후 변경 가능", "서버 연결 후 가입 가능", "서버 연결 후 로그인 가능"));
    EXPECT_THAT(Asked(), ElementsAre());
    EXPECT_EQ(Prompts().Snapshot(), Game::AccountSnapshot{.SaveStatus = "서버 연결 중"});
}

TEST_F(AccountPromptsTest, SigningUpAsksAgainUntilEachAnswerIsRight) {
    Play(1);
    Desk.Answers = {" a b ", " Carol ", "short", Machine::Password, "Secret-124", Machine::Password};
    Prompts().PromptSignUp();
    Play(1);

    EXPECT_THAT(Asked(), ElementsAre(Rules::UsernamePrompt() + " []", "아이디는 영문, 숫자, . - @ _ 만 가능 [a b]",
                                     Rules::PasswordPrompt() + " [*]", "비밀번호는 8~30자 [*]",
                                     Rules::PasswordRepeatPrompt() + " [*]", "비밀번호 불일치  다시 입력 [*]"));
    Prompts().PromptSignUp();
    Desk.SignIn("CAROL");
    EXPECT_THAT(Desk.Told, ElementsAre("가입 중", "가입 완료  아이디 carol", "이미 가입한 계정  아이디 carol",
                                       "지금 로그인한 아이디"));
    EXPECT_EQ(Desk.Network.Count("cloud/save"), 2) << "Alice's, and now Carol's";
}

TEST_F(AccountPromptsTest, CancellingAtAnyQuestionSendsNothing) {
    Play(1);
    const int calls = Desk.Network.Count("");
    for (const std::deque<std::string>& answers :
         {std::deque<std::string>{}, {"carol"}, {"carol", Machine::Password}}) {
        Desk.Answers = answers;
        Prompts().PromptSignUp();
    }
    Desk.SignIn("bob", "");
    Prompts().PromptRename();
    Play(1);
    EXPECT_EQ(Desk.Network.Count(""), calls);
    EXPECT_THAT(Desk.Told, ElementsAre());
}

TEST_F(AccountPromptsTest, ARefusedNicknameIsNotAskedForAgain) {
    Play(1);
    for (const char* name : {"노루", "노 루"}) {
        Desk.Answers = {name};
        Prompts().PromptRename();
        Play(1);
    }
    EXPECT_THAT(Desk.Told, ElementsAre("닉네임 변경  노루", "띄어쓰기 불가"));
    EXPECT_THAT(Asked(), ElementsAre(testing::_, "닉네임 (2~12자, 띄어쓰기 없음) [노루]"));
}

TEST_F(AccountPromptsTest, SigningInToOnesOwnUnconfirmedSignUpKeepsTheSave) {
    Play(1);
    Desk.Earn(7);
    Desk.Network.Break("player/link", TestNetwork::Fault::LoseAnswer);
    Desk.Answers = {"carol", Machine::Password, Machine::Password};
    Prompts().PromptSignUp();
    Play(5);
    ASSERT_EQ(Desk.Told.back(), "가입 실패");

    Desk.SignIn("carol");
    Play(5);
    EXPECT_EQ(Desk.Game->Account.Username(), "carol");
    EXPECT_EQ(Desk.Playing().Stacks, 7);
}

TEST_F(AccountPromptsTest, TheCardSaysWhereTheSaveGoes) {
    Desk.Network.Break();
    Play(5);
    EXPECT_EQ(Status(), "서버 연결 실패  이 PC에만 저장");
    Desk.Network.Heal();
    Play(120);
    EXPECT_EQ(Status(), "이 PC에만 저장  가입하면 클라우드에도");
    EXPECT_TRUE(Prompts().Snapshot().CanSignUp);

    Desk.SignIn("alice");
    Play(5);
    EXPECT_FALSE(Prompts().Snapshot().CanSignUp);
    EXPECT_EQ(Status(), "클라우드 연결됨");
    Desk.Earn(1);
    EXPECT_EQ(Status(), "클라우드 올리는 중");
    Play(58);
    EXPECT_EQ(Status(), "클라우드 저장 방금");
    Play(3);
    EXPECT_EQ(Status(), "클라우드 저장 1분 전");

    Desk.Network.Break();
    Desk.Earn(1);
    Play(5);
    EXPECT_EQ(Status(), "클라우드 올리기 실패  다시 시도 중");
}

TEST(DurationText, UsesTheLargestUnitsThatFit) {
    const std::pair<double, const char*> cases[] = {{59, "59초"}, {59.2, "1분"}, {3630, "1시간"}, {3725, "1시간 2분"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Game::DurationText(seconds), text);
    }
}

} // namespace
} // namespace Noruk::Testing
