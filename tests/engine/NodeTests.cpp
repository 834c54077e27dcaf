#include "support/Pictures.h"

namespace Noruk::Engine {
namespace {

TEST(Node, IsMeasuredAtOnceThroughHiddenParents) {
    Testing::TestCanvas canvas(200, 100, 1.5F);
    Node& page = canvas.Root().Add("Page");
    page.SetActive(false);
    page.SetOffsets({10, 20}, {-30, 0});
    Node& bar = page.Add("Bar");
    bar.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    bar.SetPivot(Anchor::Top);
    bar.SetOffsets({4, -12}, {-4, -2});
    Node& badge = bar.Add("Badge");
    badge.Pin(Anchor::Right, {-2, 0}, {6, 4});

    EXPECT_FALSE(badge.IsVisible());
    EXPECT_EQ(bar.Bounds(), (Rect{4, 68, 152, 10}));
    EXPECT_EQ(badge.ScreenBounds(), (Rect{237, 136.5F, 9, 6}));
    canvas.SetScale(1);
    EXPECT_EQ(bar.Size(), (Vec2{252, 10}));
}

TEST(Node, TestsPointsThroughScaleMirrorAndRotation) {
    Testing::TestCanvas canvas(100, 100, 2);
    Node& node = canvas.Root().Add("Node");
    node.Pin(Anchor::BottomLeft, {50, 50}, {20, 10});
    EXPECT_TRUE(node.Contains({100, 100}));
    EXPECT_FALSE(node.Contains({140, 100}));

    node.SetScale({-1, 1});
    EXPECT_EQ(node.FromScreen({70, 104}), (Vec2{15, 2}));
    node.SetScale(1);
    node.SetRotation(90);
    EXPECT_TRUE(node.Contains({85, 135}));
    EXPECT_FALSE(node.Contains({110, 110}));
    node.SetScale(0);
    EXPECT_FALSE(node.Contains({100, 100}));
}

TEST(Node, FindsByPathAndForgetsWhatIsRemoved) {
    Testing::TestCanvas canvas(1, 1);
    Node& root = canvas.Root();
    Node& first = root.Add("Card");
    first.Add<Image>("Title");
    Label& wanted = root.Add("Card").Add("Body").Add<Label>("Title");
    EXPECT_EQ(root.Find("Card/Body/Title"), &wanted);
    EXPECT_EQ(root.Find<Label>("Title"), nullptr);
    first.Remove();
    EXPECT_EQ(root.Find<Label>("Card/Title"), &wanted);
}

} // namespace
} // namespace Noruk::Engine
