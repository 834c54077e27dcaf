#include "support/Pictures.h"
#include "ui/Markup.h"
#include "ui/RoundedImage.h"
#include "ui/UiButton.h"

#include <deque>

namespace Noruk::Game {
namespace {

using Engine::Align;
using Kind = UiButton::Kind;
using namespace UiFactory;

class UiPictures : public testing::TestWithParam<int> {
protected:
    static float Scale() { return static_cast<float>(GetParam()) / 100; }
    static std::string Named(const std::string& name) { return "ui/" + name + "-" + std::to_string(GetParam()); }
};

TEST_P(UiPictures, ShowTheSevenButtonLooksInEveryState) {
    const struct {
        Kind Look;
        const char* Name;
    } looks[] = {{Kind::Push, "Push"}, {Kind::Tab, "Tab"},   {Kind::Flat, "Flat"}, {Kind::Primary, "Primary"},
                 {Kind::Card, "Card"}, {Kind::Slot, "Slot"}, {Kind::Link, "Link"}};
    const UiButton::State states[] = {
        {},
        {.Hovered = true},
        {.Hovered = true, .Pressed = true},
        {.Selected = true},
        {.Selected = true, .Hovered = true},
        {.Interactable = false},
        {.Interactable = false, .Hovered = true},
        {.Interactable = false, .Selected = true},
    };
    Testing::TestCanvas canvas(520, 232, Scale());
    Engine::Node& paper = CreateImage("Paper", canvas.Root(), Paper);
    std::deque<UiButton> buttons;
    float y = 200;
    for (const auto& [look, name] : looks) {
        float x = 8;
        for (const UiButton::State& state : states) {
            UiButton& button = buttons.emplace_back(name, paper, look, 12, name, nullptr);
            Place(button.Rect(), x, y, 58, 24);
            button.SetAccent(Water);
            button.SetInteractable(state.Interactable);
            button.SetSelected(state.Selected);
            button.SetPointer(state.Hovered, state.Pressed);
            x += 64;
        }
        y -= 32;
    }
    EXPECT_TRUE(Testing::MatchesReference(canvas.Snapshot(), Named("buttons")));
}

TEST_P(UiPictures, ShowRichTextInThreeLanguages) {
    const struct {
        const char* Language;
        Engine::FontFace Face;
        std::string Name, Level, Story;
    } texts[] = {
        {"ko", Engine::FontFace::Korean, "흑요석 기사", "전설",
         "키를 누를 때마다 용사가 한 걸음 나아가고, 몬스터를 만나면 곧바로 공격합니다."},
        {"en", Engine::FontFace::Korean, "Obsidian Knight", "Legendary",
         "Every key you press moves the hero one step, and strikes any monster in the way."},
        {"ja", Engine::FontFace::Japanese, "黒曜石の騎士", "伝説",
         "キーを押すたびに勇者が一歩進み、モンスターに出会うと直ちに「攻撃」します。"},
    };
    for (const auto& text : texts) {
        Testing::TestCanvas canvas(240, 168, Scale(), text.Face);
        Engine::Node& paper = CreateImage("Paper", canvas.Root(), Paper);
        const auto add = [&](Engine::Rect box, float size, Align align, const std::string& content) -> Engine::Label& {
            Engine::Node& plate = CreateImage("Plate", paper, PaperShade);
            Place(plate, box);
            Engine::Label& label = CreateLabel("Text", plate, size, Ink, align);
            label.SetText(content);
            return label;
        };
        add({4, 140, 232, 24}, 16, Align::Center,
            text.Name + " " + Markup::Color(Gold, text.Level + Markup::Size(10, " Lv." + Markup::Color(Red, "12"))));
        add({4, 88, 140, 48}, 10, Align::TopLeft, text.Story).SetWrap(true);
        Engine::Label& cut = add({148, 88, 88, 48}, 10, Align::BottomRight, text.Story);
        cut.SetWrap(true);
        cut.SetOverflow(Engine::Overflow::Ellipsis);
        add({4, 68, 232, 16}, 12, Align::Left, text.Story).SetOverflow(Engine::Overflow::Ellipsis);
        PanelUi::FitLine(add({4, 48, 70, 16}, 14, Align::Left, text.Name + " +10"), 8);
        add({78, 48, 158, 16}, 10, Align::Right, "1,234  →  5,678 ×2 · " + Markup::Escape("<size=9>"));
        add({4, 4, 150, 40}, 7, Align::Left, text.Name + Markup::Size(36, "50!"));
        add({158, 18, 78, 8}, 14, Align::Center, text.Level).SetOverflow(Engine::Overflow::Ellipsis);
        EXPECT_TRUE(Testing::MatchesReference(canvas.Snapshot(), Named(std::string("text-") + text.Language)));
    }
}

TEST_P(UiPictures, ShowFadesRoundedCornersAndTurnedThings) {
    Testing::TestCanvas canvas(240, 56, Scale());
    Engine::Node& paper = CreateImage("Paper", canvas.Root(), Paper);
    Place(PanelUi::CreateFade("Down", paper, Dark, true), 4, 8, 20, 40);
    Place(PanelUi::CreateFade("Up", paper, Wind, false), 28, 8, 20, 40);
    Place(paper.Add<RoundedImage>("Wide", Water), 54, 8, 44, 40);
    Place(paper.Add<RoundedImage>("Narrow", Fire.WithAlpha(0.5F)), 104, 8, 10, 40);
    for (int ray = 0; ray < 12; ++ray) {
        Engine::Node& image = CreateImage("Ray", paper, Gold);
        Place(image, 144, 28, 22, ray % 3 == 0 ? 2 : 1);
        image.SetPivot(Engine::Anchor::Left);
        image.SetRotation(static_cast<float>(ray) * 30);
    }
    Engine::Label& turned = CreateLabel("Turned", paper, 14, Ink, Align::Center);
    turned.SetText("강화 +7");
    Place(turned, 176, 18, 56, 20);
    turned.SetRotation(20);
    EXPECT_TRUE(Testing::MatchesReference(canvas.Snapshot(), Named("shapes")));
}

INSTANTIATE_TEST_SUITE_P(Percent, UiPictures, testing::Values(100, 125, 200), testing::PrintToStringParamName());

} // namespace
} // namespace Noruk::Game
