#include "base/Format.h"
#include "platform/DesktopWidgetWindow.h"
#include "platform/GlobalInputHook.h"
#include "platform/IWidgetPointer.h"
#include "support/FakeDesktop.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <limits>

namespace Noruk::Platform {
namespace {

using testing::ElementsAre;
using Testing::FakeWindow;
using testing::IsEmpty;

/// Stands in for the panel, and writes down everything but moves.
struct Panel final : IWidgetPointer {
    bool TakesClicks = false;
    Engine::Vec2 Position;
    bool Inside = false;
    std::vector<std::string> Calls;

    void PointerMove(Engine::Vec2 screen, bool inside) override {
        Position = screen;
        Inside = inside;
    }
    bool PointerDown(Engine::Vec2 screen) override { return Note(Base::Format("down {0},{1}", screen.X, screen.Y)); }
    void PointerUp(Engine::Vec2 screen, bool inside) override {
        Note(Base::Format("up {0},{1} {2}", screen.X, screen.Y, inside ? "inside" : "outside"));
    }
    void Wheel(int notches) override { Note(Base::Format("wheel {0}", notches)); }
    bool RightClick(Engine::Vec2 screen) override { return Note(Base::Format("right {0},{1}", screen.X, screen.Y)); }
    void OutsideClick() override { Note("outside"); }

    bool Note(std::string call) {
        Calls.push_back(std::move(call));
        return TakesClicks;
    }
};

class WidgetWindow : public testing::Test {
protected:
    WidgetWindow() {
        hook.Start(10, 10);
        Create();
    }

    void Create(float scale = 0, int length = 0, int transparency = 0) {
        widget.reset();
        widget = DesktopWidgetWindow::TryCreate(desktop, hook, {360, 136, 12, scale, length, transparency});
        resizes = saves = 0;
        listening += widget->Resized.Subscribe([this] { ++resizes; });
        listening += widget->SettingsChanged.Subscribe([this] { ++saves; });
    }

    /// A new widget, moved to (500, 400) by the system.
    void CreateInTheMiddle() {
        Create();
        window.Rect = Middle;
        Tick();
    }

    void Tick() { widget->Tick(&panel); }

    /// Presses at a point of the window and pulls; the button stays down.
    void Pull(ScreenPoint from, int dx, int dy) {
        const ScreenPoint at{window.Rect.Left + from.X, window.Rect.Top + from.Y};
        desktop.MoveTo(at);
        desktop.ButtonDown();
        Tick();
        desktop.MoveTo({at.X + dx, at.Y + dy});
        Tick();
    }

    void Release() {
        desktop.ButtonUp();
        Tick();
    }

    void Choose(std::string label) {
        window.MenuChoice = std::move(label);
        widget->ShowMenuAtCursor();
    }

    static constexpr ScreenRect Corner = ScreenRect::At(1548, 892, 360, 136);
    static constexpr ScreenRect Middle = ScreenRect::At(500, 400, 360, 136);

    Testing::LogCapture log;
    Testing::FakeDesktop desktop;
    FakeWindow& window = desktop.Window;
    GlobalInputHook hook{desktop};
    std::unique_ptr<DesktopWidgetWindow> widget;
    Panel panel;
    int resizes = 0;
    int saves = 0;
    Base::Subscriptions listening;
};

TEST_F(WidgetWindow, AppearsInTheCornerOnTopWithoutTakingTheFocus) {
    EXPECT_EQ(window.Rect, Corner);
    EXPECT_TRUE(window.IsWidget && window.Visible && window.Topmost);
    EXPECT_EQ(window.Alpha, 255);
    EXPECT_EQ(window.InFront, FakeWindow::PlayersWork);

    window.SystemDpi = 144;
    Create(1.25F, 0, 30);
    EXPECT_EQ(window.Rect, ScreenRect::At(1920 - 675 - 18, 1040 - 255 - 18, 675, 255));
    EXPECT_FLOAT_EQ(widget->ContentScale(), 1.875F);
    EXPECT_TRUE(log.Has("[DesktopWidgetWindow] DPI 144 (x1.5) · 배율 1.25 · 길이 360 -> 675x255 · 투명도 30%"));
}

TEST_F(WidgetWindow, IsNotMadeWithoutAnEngineWindow) {
    desktop.HasWindow = false;
    EXPECT_EQ(DesktopWidgetWindow::TryCreate(desktop, hook, {360, 136, 12}), nullptr);
    EXPECT_TRUE(log.Has("엔진 창을 찾지 못했다"));
}

TEST_F(WidgetWindow, FitsSavedSettingsToTheirLimitsAndTheWorkArea) {
    using Limits = std::numeric_limits<float>;
    const ScreenRect large = window.Work;
    const struct {
        ScreenRect work;
        float saved;
        int savedLength;
        float scale;
        int length, height;
    } cases[] = {
        {large, 1.27F, 200, 1.25F, 240, 170},
        {large, 0.5F, 1000, 0.6F, 960, 82},
        {large, 3.4F, 960, 3, 640, 408},
        {large, Limits::quiet_NaN(), -5, 1, 360, 136},
        {large, Limits::infinity(), 360, 3, 360, 408},
        {{0, 0, 1920, 300}, 3, 360, 300 / 136.0F, 360, 300},
        {{0, 0, 640, 900}, 3, 960, 640 / 240.0F, 240, 363},
        {{}, 2, 500, 0.6F, 240, 1},
    };
    window.SystemDpi = 0;
    for (const auto& [work, saved, savedLength, scale, length, height] : cases) {
        window.Work = work;
        Create(saved, savedLength);
        EXPECT_FLOAT_EQ(widget->Scale(), scale) << saved;
        EXPECT_EQ(widget->Length(), length) << saved;
        EXPECT_EQ(window.Rect.Height(), height) << saved;
    }
}

TEST_F(WidgetWindow, SnapsWhollyInsideTheWorkAreaAtAnySize) {
    window.Work = {0, 0, 1280, 900};
    Create(3, 960);
    EXPECT_EQ(window.Rect, ScreenRect::At(0, 480, 1278, 408));

    const ScreenRect workAreas[] = {
        {0, 0, 1280, 900},
        {0, 0, 640, 900},    // The left one of two monitors side by side,
        {640, 0, 1280, 900}, // and the right one.
        {0, 0, 1280, 300},
    };
    for (const ScreenRect work : workAreas) {
        window.Work = work;
        for (const float scale : {1.0F, 2.0F, 2.5F, 3.0F}) {
            for (const int length : {240, 426, 600, 960}) {
                Create(scale, length);
                window.Rect = ScreenRect::At(work.Left + 5, work.Top + 5, 360, 136);
                widget->SnapToCorner();
                const ScreenRect rect = window.Rect;
                EXPECT_TRUE(rect.Left >= work.Left && rect.Top >= work.Top && rect.Right <= work.Right &&
                            rect.Bottom <= work.Bottom)
                    << Base::Format("{0}x{1} at {2},{3} in {4}x{5} at {6} for scale {7} and length {8}", rect.Width(),
                                    rect.Height(), rect.Left, rect.Top, work.Width(), work.Height(), work.Left, scale,
                                    length);
            }
        }
    }
}

TEST_F(WidgetWindow, StepsAlongItsGridsAroundTheBottomRightCorner) {
    const struct {
        float scale;
        int length, direction;
        float nextScale;
        int nextLength;
    } cases[] = {
        {1, 360, -1, 0.75F, 300},   {1, 360, 1, 1.25F, 420},    {1.1F, 250, -1, 1, 240},
        {1.1F, 250, 1, 1.25F, 300}, {0.6F, 240, -1, 0.6F, 240},
    };
    for (const auto& [scale, length, direction, nextScale, nextLength] : cases) {
        Create(scale, length);
        widget->StepScale(direction);
        widget->StepLength(direction);
        EXPECT_FLOAT_EQ(widget->Scale(), nextScale);
        EXPECT_EQ(widget->Length(), nextLength);
        EXPECT_EQ((ScreenPoint{window.Rect.Right, window.Rect.Bottom}), (ScreenPoint{Corner.Right, Corner.Bottom}));
        EXPECT_EQ(resizes, length == nextLength ? 0 : 2);
        EXPECT_EQ(saves, 2);
    }

    Create();
    window.Rect = ScreenRect::At(0, 0, 360, 136);
    widget->StepScale(1);
    EXPECT_EQ(window.Rect, ScreenRect::At(0, 0, 450, 170));
}

TEST_F(WidgetWindow, FadesWithinItsLimit) {
    const struct {
        int asked, stored, alpha;
    } cases[] = {{10, 10, 230}, {30, 30, 178}, {50, 50, 128}, {95, 80, 51}, {-5, 0, 255}};
    for (const auto& [asked, stored, alpha] : cases) {
        widget->SetTransparency(asked);
        EXPECT_EQ(widget->Transparency(), stored);
        EXPECT_EQ(window.Alpha, alpha);
    }
    EXPECT_EQ(saves, 0);
}

TEST_F(WidgetWindow, GrowsForThePanelWhereThereIsRoomAndFoldsBack) {
    const struct { int top, openTop; } cases[] = {{892, 560}, {332, 0}, {331, 331}, {0, 0}};
    for (const auto& [top, openTop] : cases) {
        Create();
        const ScreenRect closed = window.Rect = ScreenRect::At(700, top, 360, 136);
        widget->SetPanelHeight(332);
        widget->SetPanelHeight(332);
        EXPECT_EQ(window.Rect, ScreenRect::At(700, openTop, 360, 468));
        widget->SetPanelHeight(-1);
        EXPECT_EQ(window.Rect, closed);
        EXPECT_EQ(resizes, 2);
    }

    Create(3);
    widget->SetPanelHeight(332);
    EXPECT_EQ(window.Rect, (ScreenRect{828, 0, 1908, 1040}));
}

TEST_F(WidgetWindow, HandsThePanelItsClicksInItsOwnCoordinates) {
    CreateInTheMiddle();
    panel.TakesClicks = true;
    hook.SetReportOutsideClicks(true);
    desktop.Click({520, 526});
    desktop.Click({530, 436}, MouseButton::Right);
    desktop.TurnWheel(-3);
    desktop.Click({1, 1});
    desktop.MoveTo({521, 526});
    Tick();
    EXPECT_THAT(panel.Calls, ElementsAre("down 20,10", "right 30,100", "wheel -3", "outside", "up 21,10 inside"));
    EXPECT_THAT(window.LastMenu, IsEmpty());

    panel.Calls.clear();
    Pull({100, 36}, -300, 0);
    EXPECT_EQ(panel.Position, (Engine::Vec2{-200, 100}));
    EXPECT_FALSE(panel.Inside);
    Release();
    EXPECT_THAT(panel.Calls, ElementsAre("down 100,100", "up -200,100 outside"));
    EXPECT_EQ(window.Rect, Middle);
}

TEST_F(WidgetWindow, IsDraggedFreelyAndComesBackIntoTheWorkArea) {
    Pull({180, 70}, 2, 3);
    EXPECT_FALSE(widget->IsDragging());
    Release();
    EXPECT_EQ(window.Rect, Corner);

    Pull({180, 70}, 100, -500);
    EXPECT_TRUE(widget->IsDragging());
    EXPECT_EQ(window.Rect, ScreenRect::At(1648, 392, 360, 136));
    Release();
    EXPECT_FALSE(widget->IsDragging());
    EXPECT_EQ(window.Rect, ScreenRect::At(1560, 392, 360, 136));
    EXPECT_EQ(saves + resizes, 0);

    desktop.Click({1560, 392});
    widget->SnapToCorner();
    EXPECT_TRUE(hook.TryDequeueClick()) << "the hook follows the window";
    EXPECT_EQ(window.Rect, Corner);
}

TEST_F(WidgetWindow, FitsItselfToTheMonitorItIsDroppedOn) {
    const ScreenRect left{0, 0, 1920, 1080};
    const ScreenRect right{1920, 0, 3200, 600};
    window.Monitors = {left, right};
    Create(3, 960);
    ASSERT_EQ(window.Rect, ScreenRect::At(0, 660, 1920, 408));

    Pull({960, 204}, 1240, -500);
    Release();
    EXPECT_EQ(window.Rect, ScreenRect::At(1920, 160, 1278, 408));
    EXPECT_FLOAT_EQ(widget->Scale(), 3);
    EXPECT_EQ(widget->Length(), 426);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(saves, 1);

    desktop.Click({1920, 160});
    EXPECT_TRUE(hook.TryDequeueClick()) << "the hook follows the window";
}

TEST_F(WidgetWindow, IsResizedByItsBordersWhileTheOppositeOnesStay) {
    const struct {
        ScreenPoint from;
        int dx, dy;
        float scale;
        int length;
        ScreenRect rect;
    } cases[] = {
        {{180, 134}, 9, 34, 1.25F, 360, {410, 400, 860, 570}},
        {{180, 2}, 0, -34, 1.25F, 360, {410, 366, 860, 536}},
        {{358, 70}, 60, 9, 1, 420, {500, 400, 920, 536}},
        {{2, 70}, 60, 0, 1, 300, {560, 400, 860, 536}},
        {{358, 134}, 240, 136, 2, 300, {500, 400, 1100, 672}},
        {{358, 134}, 0, -110, 0.6F, 600, {500, 400, 860, 482}}, // Past the smallest scale the width still follows.
        {{358, 134}, 0, -136, 0.6F, 600, {500, 400, 860, 482}},
    };
    for (const auto& [from, dx, dy, scale, length, rect] : cases) {
        CreateInTheMiddle();
        Pull(from, dx, dy);
        Tick();
        EXPECT_FLOAT_EQ(widget->Scale(), scale);
        EXPECT_EQ(widget->Length(), length);
        EXPECT_EQ(window.Rect, rect) << dx << "," << dy;
        EXPECT_NE(window.Cursor, ResizeCursor::Normal);
        EXPECT_EQ(resizes, 1);
        EXPECT_EQ(saves, 0);
        Release();
        EXPECT_EQ(saves, 1);
    }
}

TEST_F(WidgetWindow, ShowsWhichWayABorderMoves) {
    using enum ResizeCursor;
    const struct {
        ScreenPoint at;
        ResizeCursor closed, open;
    } cases[] = {
        {{2, 70}, WestEast, WestEast},
        {{2, 10}, NorthwestSoutheast, WestEast},
        {{8, 2}, NorthwestSoutheast, WestEast},
        {{350, 2}, NortheastSouthwest, WestEast},
        {{358, 130}, NorthwestSoutheast, WestEast},
        {{20, 2}, NorthSouth, Normal},
        {{180, 134}, NorthSouth, Normal},
        {{8, 8}, Normal, Normal},
        {{-1, 70}, Normal, Normal},
    };
    const auto cursorAt = [&](ScreenPoint at) {
        desktop.MoveTo({window.Rect.Left + at.X, window.Rect.Top + at.Y});
        Tick();
        return window.Cursor;
    };
    for (const auto& [at, closed, open] : cases) {
        widget->SetPanelHeight(0);
        EXPECT_EQ(cursorAt(at), closed) << at.X << "," << at.Y;
        widget->SetPanelHeight(332);
        EXPECT_EQ(cursorAt(at), open) << at.X << "," << at.Y;
    }
}

TEST_F(WidgetWindow, BorrowsTheKeyboardAndGivesItBack) {
    widget->BeginKeyboardFocus();
    widget->BeginKeyboardFocus();
    EXPECT_TRUE(widget->HasKeyboardFocus() && window.Focusable);
    EXPECT_EQ(window.InFront, FakeWindow::Own);
    widget->EndKeyboardFocus();
    EXPECT_FALSE(widget->HasKeyboardFocus() || window.Focusable);
    EXPECT_EQ(window.InFront, FakeWindow::PlayersWork);

    constexpr WindowId Elsewhere{7};
    widget->BeginKeyboardFocus();
    window.InFront = Elsewhere;
    widget->EndKeyboardFocus();
    EXPECT_EQ(window.InFront, Elsewhere);
}

TEST_F(WidgetWindow, APressForTypingTakesTheKeyboardAsItLands) {
    std::vector<Engine::Vec2> asked;
    widget->SetTypingArea([&](Engine::Vec2 screen) {
        asked.push_back(screen);
        return screen.X < 100;
    });
    desktop.Click({Corner.Left + 150, Corner.Top + 10});
    desktop.Click({Corner.Left + 50, Corner.Top + 10}, MouseButton::Right);
    EXPECT_FALSE(widget->HasKeyboardFocus() || window.Focusable);
    EXPECT_EQ(window.InFront, FakeWindow::PlayersWork);

    desktop.MoveTo({Corner.Left + 50, Corner.Top + 10});
    Tick();
    EXPECT_TRUE(window.ActivationAsked);
    desktop.ButtonDown();
    EXPECT_TRUE(widget->HasKeyboardFocus() && window.Focusable);
    EXPECT_EQ(window.InFront, FakeWindow::Own);
    desktop.ButtonUp();
    widget->EndKeyboardFocus();
    EXPECT_EQ(window.InFront, FakeWindow::PlayersWork);

    desktop.MoveTo({Corner.Left + 150, Corner.Top + 10});
    Tick();
    EXPECT_FALSE(window.ActivationAsked);
    desktop.MoveTo({Corner.Left - 50, Corner.Top + 10});
    Tick();
    EXPECT_THAT(asked, ElementsAre(Engine::Vec2{150, 126}, Engine::Vec2{50, 126}, Engine::Vec2{50, 126},
                                   Engine::Vec2{150, 126}));
}

TEST_F(WidgetWindow, CountsPressesButForgetsClicksDuringADialog) {
    window.Answers = {"", std::nullopt};
    window.WhileModal = [&] { desktop.Click({1600, 900}); };
    EXPECT_EQ(widget->PromptText("제목", "질문", "처음", 0, true), "");
    EXPECT_EQ(widget->PromptText("제목", "질문", "처음", 12, false), std::nullopt);
    EXPECT_EQ(window.Questions.at(0).MaxLength, 1);
    EXPECT_TRUE(window.Questions.at(0).Password);

    Tick();
    EXPECT_THAT(panel.Calls, IsEmpty());
    EXPECT_EQ(hook.AcceptedPresses(), 2);
    EXPECT_EQ(window.InFront, FakeWindow::PlayersWork);
}

std::vector<std::string> CheckedLabels(const std::vector<WidgetMenuItem>& items) {
    std::vector<std::string> labels;
    for (const WidgetMenuItem& item : items) {
        if (item.Checked) {
            labels.push_back(item.Label);
        }
        std::ranges::copy(CheckedLabels(item.Children), std::back_inserter(labels));
    }
    return labels;
}

TEST_F(WidgetWindow, OffersItsOwnMenuForARightClickThatNobodyTakes) {
    desktop.Click({1600, 900}, MouseButton::Right);
    desktop.TurnWheel(1);
    widget->Tick(nullptr);
    ASSERT_EQ(window.LastMenu.size(), 6U);
    EXPECT_EQ(window.LastMenu[0].Label, "창 크기 — 100% · 길이 360");
    EXPECT_THAT(CheckedLabels(window.LastMenu),
                ElementsAre("배율 100%", "길이 보통\t360", "0% (불투명)", "항상 위에 표시"));
    EXPECT_EQ(window.InFront, FakeWindow::PlayersWork);
    EXPECT_EQ(saves, 0);

    Create(1.1F, 300, 80);
    desktop.Click({1800, 1000}, MouseButton::Right);
    Tick();
    EXPECT_EQ(window.LastMenu.at(1).Label, "투명도 — 80%");
    EXPECT_THAT(CheckedLabels(window.LastMenu), ElementsAre("80%", "항상 위에 표시"));
}

TEST_F(WidgetWindow, CarriesOutWhatIsChosenInItsMenu) {
    CreateInTheMiddle();
    int quits = 0;
    const Base::Subscription quitting = widget->QuitRequested.Subscribe([&] { ++quits; });
    for (const char* label : {"배율 200%", "길이 짧게\t260", "30%", "항상 위에 표시", "오른쪽 아래로 붙이기", "종료"}) {
        Choose(label);
    }
    EXPECT_EQ(window.Rect, (ScreenRect{1908 - 520, 1028 - 272, 1908, 1028}));
    EXPECT_EQ(window.Alpha, 178);
    EXPECT_FALSE(window.Topmost || widget->Topmost());
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace Noruk::Platform
