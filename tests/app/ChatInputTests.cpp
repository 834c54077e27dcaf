#include "app/ChatInput.h"
#include "engine/headless/ScriptedInput.h"
#include "platform/DesktopWidgetWindow.h"
#include "platform/GlobalInputHook.h"
#include "services/ChatService.h"
#include "support/FakeDesktop.h"
#include "support/LogCapture.h"
#include "support/PanelRig.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace Noruk::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using KeyboardStatus = Engine::ScreenKeyboard::Status;

/// A connected chat whose draft box has just been clicked.
struct ChatRig : Testing::PanelRig {
    explicit ChatRig(bool phone = false) : Keys(phone) {
        Device.SignIn();
        Listening += Panel.ChatFocusRequested.Subscribe([this] { Input.Begin(); });
        Listening += Panel.ChatSendRequested.Subscribe([this] { Input.Send(); });
        Listening += Chat.Received.Subscribe([this](const ChatLine& line) { Said.push_back(line.Text); });
        Panel.Open(PanelTab::Chat);
        Keys.SetFocus(true);
        Play(1);
        Click("ChatInput");
    }

    void Play(double seconds = 0.1) {
        for (const double end = Server.Clock.Now() + seconds - 0.01; Server.Clock.Now() < end;) {
            Keys.BeginFrame();
            Server.Step(0.1);
            Chat.Tick(Server.Clock.Now());
            Frame();
            Input.Tick(Server.Clock.Now());
        }
    }

    void Type(std::string_view text) {
        Keys.Type(text);
        Play(1);
    }

    [[nodiscard]] bool IsTyping() const { return Keys.IsTyping() && Window.HasKeyboardFocus(); }
    [[nodiscard]] bool IsIdle() const { return !Keys.IsTyping() && !Window.HasKeyboardFocus(); }

    Testing::LogCapture Log;
    Testing::TestBackend Server;
    Testing::TestDevice Device{Server};
    ChatService Chat{Device.Services(), Server.Scheduler, {}, {}, [](const auto&) {}};
    Testing::FakeDesktop Desktop;
    Platform::GlobalInputHook Hook{Desktop};
    Platform::DesktopWidgetWindow Window{Desktop.Window, Hook, {360, 136, 12}};
    Engine::ScriptedInput Keys;
    ChatInput Input{&Chat, &Window, Panel, Keys, Server.Clock};
    std::vector<std::string> Said;
    Base::Subscriptions Listening;
};

TEST(ChatInput, SendsLineAfterLineAndKeepsOneThatIsRefused) {
    ChatRig rig;
    rig.Keys.Type("안");
    rig.Keys.Compose("녕");
    rig.Play();
    EXPECT_THAT(rig.Text("ChatInputText"), testing::StartsWith("안녕"));
    EXPECT_EQ(rig.Input.Draft(), "안");

    rig.Type("녕\t\n또\n");
    EXPECT_EQ(rig.Input.Draft(), "또");
    EXPECT_THAT(Testing::VisibleTexts(rig.Root), Contains("너무 빠릅니다"));
    rig.Play(3);
    rig.Click("ChatSend");
    rig.Play(1);
    EXPECT_THAT(rig.Said, ElementsAre("안녕", "또"));
    EXPECT_TRUE(rig.IsTyping());
}

TEST(ChatInput, ALineWhoseSendFailsComesBackToAnEmptyDraftAndEnterSendsItAgain) {
    const struct { std::string_view typedMeanwhile, draftAfter; } cases[] = {{"", "안녕 친구"}, {"새 말", "새 말"}};
    for (const auto& [typedMeanwhile, draftAfter] : cases) {
        ChatRig rig;
        rig.Device.Network.Break("chat/send");
        rig.Keys.Type(" 안녕 친구\n");
        rig.Keys.BeginFrame();
        rig.Input.Tick(rig.Server.Clock.Now());
        ASSERT_EQ(rig.Input.Draft(), "");
        rig.Keys.Type(typedMeanwhile);
        rig.Play(3); // The services try again for a while before they give up.
        EXPECT_EQ(rig.Input.Draft(), draftAfter) << typedMeanwhile;

        rig.Device.Network.Heal();
        rig.Play(2);
        rig.Type("\n");
        EXPECT_THAT(rig.Said, ElementsAre(draftAfter)) << typedMeanwhile;
        EXPECT_EQ(rig.Input.Draft(), "");
    }
}

TEST(ChatInput, APressOnTheDraftBoxTypesEvenWhenItsClickNeverArrives) {
    ChatRig rig;
    rig.Keys.PressEscape();
    rig.Play();
    ASSERT_TRUE(rig.IsIdle());

    rig.Window.SetPanelHeight(332);
    rig.Desktop.MoveTo(rig.Desktop.FromEngine(rig.CenterOf("ChatInput")));
    rig.Desktop.ButtonDown();
    EXPECT_EQ(rig.Desktop.Window.InFront, Testing::FakeWindow::Own);
    rig.Play();
    EXPECT_TRUE(rig.IsTyping());
    rig.Type("a\n");
    EXPECT_THAT(rig.Said, ElementsAre("a"));

    rig.Keys.PressEscape();
    rig.Play();
    EXPECT_TRUE(rig.IsIdle());
    EXPECT_EQ(rig.Desktop.Window.InFront, Testing::FakeWindow::PlayersWork);
}

TEST(ChatInput, NeitherBackspaceNorTheLimitSplitsACharacter) {
    ChatRig rig;
    rig.Type("\b가😀\b나\b");
    EXPECT_EQ(rig.Input.Draft(), "가");
    rig.Type(std::string(58, 'a') + "😀한글");
    EXPECT_EQ(rig.Input.Draft(), "가" + std::string(58, 'a') + "한");
}

TEST(ChatInput, LeavingGivesTheKeyboardBackAndKeepsTheDraft) {
    const std::function<void(ChatRig&)> ways[] = {
        [](ChatRig& rig) { rig.Keys.PressEscape(); },
        [](ChatRig& rig) { rig.Keys.SetFocus(false); },
        [](ChatRig& rig) { rig.Panel.Open(PanelTab::Mail); },
        [](ChatRig& rig) { rig.Panel.Close(); },
    };
    for (const auto& leave : ways) {
        ChatRig rig;
        rig.Type("쓰던 말");
        leave(rig);
        rig.Play();
        EXPECT_TRUE(rig.IsIdle());
        EXPECT_EQ(rig.Input.Draft(), "쓰던 말");
    }
}

TEST(ChatInput, TheFocusHasHalfASecondToArrive) {
    ChatRig rig;
    rig.Keys.SetFocus(false);
    rig.Play(0.4);
    EXPECT_TRUE(rig.IsTyping());
    rig.Play(0.2);
    EXPECT_TRUE(rig.IsIdle());
}

TEST(ChatInput, APhonesKeyboardKeepsTheDraftOnCancelAndSendsItOnDoneOrTheButton) {
    ChatRig rig(true);
    const auto use = [&rig](const char* text, KeyboardStatus status) {
        ASSERT_NE(rig.Keys.OpenKeyboard(), nullptr);
        rig.Keys.OpenKeyboard()->Text += text;
        rig.Keys.OpenKeyboard()->Status = status;
        rig.Play(4);
    };
    use("안", KeyboardStatus::Cancelled);
    rig.Click("ChatInput");
    use("녕", KeyboardStatus::Done);
    EXPECT_EQ(rig.Keys.OpenKeyboard(), nullptr);

    rig.Click("ChatInput");
    use("또", KeyboardStatus::Visible);
    rig.Click("ChatSend");
    rig.Play(1);
    EXPECT_THAT(rig.Said, ElementsAre("안녕", "또"));
    EXPECT_EQ(rig.Input.Draft(), "");
}

} // namespace
} // namespace Noruk::Game
