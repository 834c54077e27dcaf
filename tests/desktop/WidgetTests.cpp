#include "base/Format.h"
#include "programs/Probe.h"
#include "support/posix/NestedDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>

namespace Noruk::Testing {
namespace {

using Platform::MouseButton;
using Platform::ScreenPoint;
using Platform::ScreenRect;
using Platform::WindowId;
using Probe::Button;

constexpr ScreenRect Corner = ScreenRect::At(1280 - 360 - 12, 800 - 136 - 12, 360, 136);
constexpr ScreenPoint InNeighbour{200, 200};
constexpr std::uint32_t NeighbourColor = 0xFFFFFF;

ScreenPoint Middle(ScreenRect rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

/// The player is working in another program, and the probe has just started.
class RealDesktop : public testing::Test {
protected:
    void SetUp() override {
        neighbour = desktop.Start("tests/neighbour");
        work = desktop.WaitForWindow("Neighbour");
        desktop.MoveTo(InNeighbour);
        ASSERT_TRUE(HasFocus(work));
        probe = desktop.Start("tests/probe");
        ASSERT_TRUE(probe->Says("presses: 0 real"));
        widget = desktop.WaitForWindow("Noruk");
        ASSERT_TRUE(IsDrawnAt(Corner));
    }

    void TearDown() override {
        if (HasFailure() && probe) {
            std::cerr << "The probe said:\n" << probe->Output();
        }
    }

    bool Reports(const std::string& name, const std::string& value) {
        return Eventually([&] { return probe->Last(name + ": ") == value; });
    }

    bool HasFocus(WindowId window) {
        return Eventually([&] { return desktop.Focus() == window; });
    }

    /// The widget has this place, and its picture reaches from corner to corner at this scale.
    testing::AssertionResult IsDrawnAt(ScreenRect rect, float scale = 1) {
        const int mark = static_cast<int>(Probe::MarkSize * scale);
        if (Eventually([&] {
                return desktop.Bounds(widget) == rect &&
                       desktop.RgbAt({rect.Left, rect.Bottom - 1}) == Probe::StripColor &&
                       desktop.RgbAt({rect.Right - 1, rect.Top}) == Probe::MarkColor &&
                       desktop.RgbAt({rect.Right - mark, rect.Top + mark - 1}) == Probe::MarkColor &&
                       desktop.RgbAt({rect.Right - mark - 1, rect.Top}) != Probe::MarkColor;
            })) {
            return testing::AssertionSuccess();
        }
        const ScreenRect found = desktop.Bounds(widget);
        return testing::AssertionFailure()
               << Base::Format("it is {0}x{1} at {2},{3}", found.Width(), found.Height(), found.Left, found.Top);
    }

    /// Presses at a point of the widget, and lets go once it has followed to `expected`.
    void Drag(ScreenPoint from, int dx, int dy, ScreenRect expected, MouseButton button = MouseButton::Left) {
        const ScreenRect rect = desktop.Bounds(widget);
        desktop.MoveTo({rect.Left + from.X, rect.Top + from.Y});
        desktop.ButtonDown(button);
        ASSERT_TRUE(Reports("down", Base::Format("{0},{1}", from.X, rect.Height() - from.Y)));
        desktop.MoveTo({rect.Left + from.X + dx, rect.Top + from.Y + dy});
        EXPECT_TRUE(Reports("dragging", "yes"));
        EXPECT_TRUE(Eventually([&] { return desktop.Bounds(widget) == expected; }));
        desktop.ButtonUp(button);
        EXPECT_TRUE(Reports("dragging", "no"));
    }

    /// As a player's, the pointer rests on the button for a moment before it presses.
    void Press(Button button) {
        const ScreenRect rect = desktop.Bounds(widget);
        const int half = Probe::ButtonSize / 2;
        const ScreenPoint at{rect.Left + static_cast<int>(button) * Probe::ButtonSize + half, rect.Bottom - half};
        desktop.MoveTo(at);
        ASSERT_TRUE(Reports("over", std::to_string(static_cast<int>(button))));
        desktop.Click(at);
    }

    WindowId OpenDialog(Button button) {
        Press(button);
        const WindowId dialog = desktop.WaitForWindow("Question");
        EXPECT_TRUE(HasFocus(dialog));
        return dialog;
    }

    /// What is typed now arrives in the player's work.
    bool TypingReachesTheWork(const std::string& text, bool aimed = true) {
        const std::string before = neighbour->Last("typed: ");
        desktop.Type(text, aimed);
        return neighbour->Says("typed: " + before + text) && desktop.Focus() == work;
    }

    NestedDesktop desktop;
    std::unique_ptr<ChildProcess> neighbour;
    std::unique_ptr<ChildProcess> probe;
    WindowId work{};
    WindowId widget{};
};

TEST_F(RealDesktop, TheStripAppearsInTheCornerAndLeavesTheFocusAlone) {
    EXPECT_TRUE(TypingReachesTheWork("a"));

    desktop.Click(Middle(Corner));
    EXPECT_TRUE(Reports("down", "180,68"));
    EXPECT_TRUE(TypingReachesTheWork("b"));

    EXPECT_TRUE(probe->Says(NestedDesktop::RunsWindowsBuild() ? "DPI 인식 모니터별" : "DPI 인식 시스템"));
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    EXPECT_GT(std::stod(probe->Last("uptime: ")), 0);
    EXPECT_LE(std::stod(probe->Last("uptime: ")), uptime + 1);

    desktop.Close(widget);
    EXPECT_EQ(probe->WaitForExit(), 0);
    EXPECT_EQ(probe->Last("[GlobalInputHook] "), "키보드·마우스 훅 설치");
}

TEST_F(RealDesktop, RealPressesInAnotherProgramCountButInjectedOnesAndRepeatsDoNot) {
    desktop.Type("abc");
    for (const auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::Extra}) {
        desktop.Click(InNeighbour, button);
    }
    desktop.TurnWheel(2);
    EXPECT_TRUE(Reports("presses", "7 real, 0 injected"));

    desktop.KeyDown("z");
    EXPECT_TRUE(neighbour->Says("abczzzzzz"));
    desktop.KeyUp("z");
    desktop.InjectKey();
    desktop.InjectClick();
    EXPECT_TRUE(Reports("presses", "8 real, 2 injected"));
}

TEST_F(RealDesktop, DraggingAndResizingChangeWhatIsDrawn) {
    ScreenRect rect = ScreenRect::At(Corner.Left - 300, Corner.Top - 250, 360, 136);
    Drag({200, 60}, -300, -250, rect);
    EXPECT_TRUE(IsDrawnAt(rect));
    EXPECT_NE(desktop.RgbAt(Middle(Corner)), Probe::StripColor);

    rect.Right += 60;
    Drag({357, 70}, 60, 0, rect);
    EXPECT_TRUE(IsDrawnAt(rect));
    EXPECT_TRUE(Reports("saved", "1 420"));

    rect = {rect.Right - 525, rect.Top - 34, rect.Right, rect.Bottom};
    Drag({180, 2}, 0, -34, rect);
    EXPECT_TRUE(IsDrawnAt(rect, 1.25F));
    EXPECT_TRUE(Reports("saved", "1.25 420"));

    Drag({100, 60}, 400, 0, ScreenRect::At(rect.Left + 400, rect.Top, 525, 170));
    EXPECT_TRUE(IsDrawnAt(ScreenRect::At(1280 - 525, rect.Top, 525, 170), 1.25F));
    EXPECT_TRUE(TypingReachesTheWork("a"));
}

TEST_F(RealDesktop, ItFadesAndGrowsForThePanel) {
    // Half of the grey behind it shows through the pure blue.
    const int behind = static_cast<int>(desktop.RgbAt({Corner.Left - 1, Corner.Top}) >> 16);
    desktop.MoveTo(Middle(Corner));
    desktop.TurnWheel(5);
    EXPECT_TRUE(
        Eventually([&] { return std::abs(static_cast<int>(desktop.RgbAt(Middle(Corner)) >> 16) - behind / 2) <= 2; }));
    desktop.TurnWheel(-5);
    EXPECT_TRUE(IsDrawnAt(Corner));

    desktop.Click(Middle(Corner), MouseButton::Right);
    EXPECT_TRUE(IsDrawnAt({Corner.Left, Corner.Top - 332, Corner.Right, Corner.Bottom}));
    EXPECT_EQ(desktop.RgbAt({Corner.Left, Corner.Top - 1}), Probe::PanelColor);
    desktop.Click(InNeighbour);
    EXPECT_TRUE(IsDrawnAt(Corner));
}

TEST_F(RealDesktop, AWindowThatCoversItKeepsItsOwnClicks) {
    const auto cover = desktop.Start("tests/neighbour", {"1100", "500", "170", "250"});
    const ScreenPoint overlap{1150, 700};
    const ScreenPoint onlyCover{1150, 600};
    ASSERT_TRUE(Eventually([&] { return desktop.RgbAt(onlyCover) == NeighbourColor; }));
    desktop.Click(onlyCover);
    EXPECT_TRUE(IsDrawnAt(Corner));

    Press(Button::Topmost);
    ASSERT_TRUE(Reports("topmost", "no"));
    const std::string lastPress = probe->Last("down: ");
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(onlyCover);
        return desktop.RgbAt(overlap) == NeighbourColor;
    }));
    const int presses = std::stoi(probe->Last("presses: "));
    desktop.Click(overlap);
    desktop.Click(overlap, MouseButton::Right);
    desktop.Type("a");
    EXPECT_TRUE(Eventually([&] { return std::stoi(probe->Last("presses: ")) >= presses + 3; }));
    EXPECT_EQ(probe->Last("down: "), lastPress);

    Press(Button::Topmost);
    EXPECT_TRUE(IsDrawnAt(Corner));
}

TEST_F(RealDesktop, EveryPlacementLiftsItAboveAWindowThatAlsoStaysOnTop) {
    const auto cover = desktop.Start("tests/neighbour", {"1100", "100", "170", "650", "on-top"});
    const ScreenPoint onlyCover{1150, 200};
    ASSERT_TRUE(Eventually([&] { return desktop.RgbAt(onlyCover) == NeighbourColor; }));
    desktop.Click(Middle(Corner), MouseButton::Right);
    ASSERT_TRUE(IsDrawnAt({Corner.Left, Corner.Top - 332, Corner.Right, Corner.Bottom}));

    // The click lifts the other window first, and then closes the panel, which places the strip anew.
    desktop.Click(onlyCover);
    EXPECT_TRUE(IsDrawnAt(Corner));
}

TEST_F(RealDesktop, ALeftHandedMouseDragsToo) {
    desktop.RunTool({"xmodmap", "-e", "pointer = 3 2 1"});
    const ScreenRect rect = ScreenRect::At(Corner.Left - 100, Corner.Top - 100, 360, 136);
    Drag({200, 60}, -100, -100, rect, MouseButton::Right);
    EXPECT_TRUE(IsDrawnAt(rect));
}

TEST_F(RealDesktop, ItTakesTheKeyboardOnlyForTyping) {
    Press(Button::Keyboard);
    ASSERT_TRUE(Reports("keyboard", "taken") && HasFocus(widget));
    desktop.Type("hi", false);
    EXPECT_TRUE(Reports("typed", "hi"));

    desktop.PressKey("Escape", 1, false);
    ASSERT_TRUE(Reports("keyboard", "returned") && HasFocus(work));
    if (NestedDesktop::RunsWindowsBuild()) {
        // Wine hands the keyboard to another window only for a click on it (see the README).
        desktop.Click(InNeighbour);
    }
    desktop.Click(Middle(Corner));
    EXPECT_TRUE(Reports("down", "180,68"));
    EXPECT_TRUE(TypingReachesTheWork("ok", false));
    EXPECT_EQ(neighbour->Last("typed: "), "ok");
}

// The keys go where the keyboard is, so the dialog must have it without a click.
TEST_F(RealDesktop, TheDialogReturnsKoreanTextWithinItsLimit) {
    OpenDialog(Button::AskName);
    desktop.Type("노룩a용사님들", false);
    desktop.PressKey("Return", 1, false);
    EXPECT_TRUE(Reports("answer", "노룩a용사"));
    ASSERT_TRUE(HasFocus(work));

    OpenDialog(Button::AskName);
    desktop.Type("x", false);
    desktop.PressKey("Escape", 1, false);
    EXPECT_TRUE(Reports("answer", "(none)"));
    ASSERT_TRUE(HasFocus(work));

    // Both dialogs have OK left of Cancel in the bottom right.
    const ScreenRect dialog = desktop.Bounds(OpenDialog(Button::AskName));
    desktop.Click({dialog.Left + dialog.Width() * 57 / 100, dialog.Top + dialog.Height() * 77 / 100});
    EXPECT_TRUE(Reports("answer", "처음"));
    ASSERT_TRUE(HasFocus(work));
    EXPECT_TRUE(TypingReachesTheWork("a", false));
}

TEST_F(RealDesktop, ThePasswordDialogShowsNothingButTheLength) {
    const ScreenRect dialog = desktop.Bounds(OpenDialog(Button::AskPassword));
    const int middle = dialog.Top + dialog.Height() * 4 / 10;
    const ScreenRect firstLetters{dialog.Left + 22, middle - 6, dialog.Left + 40, middle + 6};
    const auto look = [&] { return desktop.Screenshot(firstLetters).Pixels; };
    const auto isBlank = [&] {
        return std::ranges::all_of(look(), [](auto pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; });
    };
    const auto retype = [&](const char* password) {
        desktop.PressKey("BackSpace", Probe::NameLength);
        EXPECT_TRUE(Eventually(isBlank));
        desktop.Type(password);
    };

    // Every character is the same mark, so sooner or later the two look alike.
    EXPECT_TRUE(Eventually([&] {
        retype("iiiii");
        const auto narrow = look();
        retype("wmwmw");
        return !isBlank() && look() == narrow;
    }));
    desktop.PressKey("Return");
    EXPECT_TRUE(Reports("answer", "wmwmw"));
}

TEST_F(RealDesktop, OnlyWindowsHasAPopupMenu) {
    Press(Button::Menu);
    if (NestedDesktop::RunsWindowsBuild()) {
        // From the bottom, past "quit", is "always on top".
        ASSERT_TRUE(HasFocus(widget));
        desktop.PressKey("Up", 2);
        desktop.PressKey("Return");
    }
    EXPECT_TRUE(Reports("menu", NestedDesktop::RunsWindowsBuild() ? "closed, not on top" : "closed, on top"));
    EXPECT_TRUE(TypingReachesTheWork("a"));
}

TEST_F(RealDesktop, ASecondCopyWaitsUnseenAndTakesOverWhenTheFirstEnds) {
    const auto impatient = desktop.Start("tests/probe", {"300"});
    EXPECT_TRUE(impatient->Says("lock: refused"));
    EXPECT_EQ(impatient->WaitForExit(), 0);

    const auto patient = desktop.Start("tests/probe", {"600000"});
    ASSERT_TRUE(patient->Says("lock: asked"));
    EXPECT_TRUE(TypingReachesTheWork("abc"));
    EXPECT_EQ(desktop.Windows("Noruk"), std::vector{widget});

    probe->Signal(SIGKILL);
    EXPECT_TRUE(patient->Says("presses: 0 real"));
    ASSERT_TRUE(Eventually([&] { return desktop.Windows("Noruk") != std::vector{widget}; }));
    widget = desktop.WaitForWindow("Noruk");
    EXPECT_TRUE(IsDrawnAt(Corner));
}

} // namespace
} // namespace Noruk::Testing
