#include "support/Pictures.h"
#include "ui/Markup.h"
#include "ui/RoundedImage.h"
#include "ui/UiButton.h"

namespace Noruk::Game {
namespace {

using Kind = UiButton::Kind;

class KitTest : public testing::Test {
protected:
    Testing::TestCanvas _canvas{100, 100, 2};
    Engine::Node& _page = _canvas.Root().Add("Page");
};

TEST_F(KitTest, ButtonTakesThePointerOnlyWhileVisibleAndClicksOnlyWhileInteractable) {
    int clicks = 0;
    UiButton button("Buy", _page, Kind::Push, 12, "", [&] { ++clicks; });
    UiFactory::Place(button.Rect(), 10.7F, 10, 20, 20);
    EXPECT_TRUE(button.Contains({20, 20}));
    EXPECT_FALSE(button.Contains({60, 20}));
    _page.SetActive(false);
    EXPECT_FALSE(button.Contains({20, 20}));

    button.Click();
    button.SetInteractable(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
    UiButton("Idle", _page, Kind::Flat, 12, "", nullptr).Click();
}

TEST_F(KitTest, PressedButtonLowersItsContentUntilItIsReleasedOrDisabled) {
    UiButton button("Go", _page, Kind::Primary, 12, "", nullptr, Engine::Sprite(Testing::SolidTexture(8, 6)));
    const auto& icon = *_page.Find<Engine::Image>("Icon");
    EXPECT_EQ(icon.Size(), (Engine::Vec2{8, 6}));
    EXPECT_EQ(icon.GetColor(), PanelUi::Background);

    button.SetPointer(true, true);
    button.SetPointer(false, true);
    EXPECT_EQ(icon.Position().Y, -1);
    EXPECT_EQ(_page.Find("Label")->Position().Y, -1);
    button.SetInteractable(false);
    button.SetPointer(false, false);
    EXPECT_EQ(icon.Position().Y, 0);
    EXPECT_EQ(icon.GetColor(), PanelUi::Muted);
}

TEST_F(KitTest, ButtonFitsItsFontSizeToAWidth) {
    UiButton button("Tab", _page, Kind::Tab, 12, "あいうえお", nullptr); // 80 wide at size 16
    for (const auto& [width, size] : {std::pair{40, 10}, {69, 13}, {80, 16}}) {
        button.FitFontSize(16, static_cast<float>(width), 10);
        EXPECT_EQ(button.FontSize(), size) << width;
    }
}

TEST_F(KitTest, OutsideTextIsNeverReadAsMarkup) {
    Engine::Label& label = UiFactory::CreateLabel("Name", _page, 12, UiFactory::Ink, Engine::Align::Left);
    for (const std::string name : {"<size=50>big", "</color>", "<<color=#FF0000>", "a<"}) {
        label.SetText(Markup::Color(UiFactory::Wind, Markup::Escape(name) + "size=9>"));
        EXPECT_EQ(label.ShownText(), name + "size=9>");
    }
    EXPECT_EQ(Markup::OneLine("한\n줄\r\t!"), "한 줄  !");
    EXPECT_EQ(Markup::Size(9, Markup::Color(Engine::Color::Hex(0x0C95A9), "x")),
              "<size=9><color=#0C95A9>x</color></size>");
}

TEST_F(KitTest, RoundedImageIsPlainWithASpriteOrWithoutARadius) {
    auto& image = _page.Add<RoundedImage>("Round");
    EXPECT_EQ(_canvas.Snapshot().RgbAt(0, 0), 0U);
    image.SetRadius(0);
    EXPECT_EQ(_canvas.Snapshot().RgbAt(0, 0), 0xFFFFFFU);
    image.SetRadius(8);
    image.SetSprite(Engine::Sprite(Testing::SolidTexture(1, 1)));
    EXPECT_EQ(_canvas.Snapshot().RgbAt(0, 0), 0xFFFFFFU);
}

} // namespace
} // namespace Noruk::Game
