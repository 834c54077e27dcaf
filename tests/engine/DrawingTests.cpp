#include "support/Pictures.h"

#include <map>

namespace Noruk::Engine {
namespace {

constexpr Color R = Color::Hex(0xFF0000);
constexpr Color G = Color::Hex(0x00FF00);
constexpr Color B = Color::Hex(0x0000FF);
constexpr Color W = Colors::White;

/// One letter a pixel and "|" between rows, top row first; "?" is any mixed colour.
std::string Sketch(Canvas& canvas) {
    static const std::map<std::uint32_t, char> letters{
        {0, '.'}, {R.Rgb(), 'R'}, {G.Rgb(), 'G'}, {B.Rgb(), 'B'}, {W.Rgb(), 'W'}};
    const Picture picture = canvas.Snapshot();
    std::string sketch;
    for (int y = picture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width; ++x) {
            const auto letter = letters.find(picture.RgbAt(x, y));
            sketch += letter == letters.end() ? '?' : letter->second;
        }
        sketch += y > 0 ? "|" : "";
    }
    return sketch;
}

/// "BW" over "RG".
TexturePtr FourColors() {
    return Texture::FromColors(2, 2, std::array{R, G, B, W});
}

TEST(Drawing, ShowsTheRawImagesWindow) {
    const struct {
        Rect Window;
        const char* Expected;
    } cases[] = {
        {{0, 0, 1, 1}, "BBWW|RRGG"},    {{1, 0, -1, 1}, "WWBB|GGRR"},   {{0, 1, 1, -1}, "RRGG|BBWW"},
        {{0, 0, 1, 0.5F}, "RRGG|RRGG"}, {{0.5F, 0, 2, 1}, "WBWB|GRGR"}, {{-0.5F, 0, 1, 1}, "WWBB|GGRR"},
    };
    for (const auto& [window, expected] : cases) {
        Testing::TestCanvas canvas(4, 2);
        canvas.Root().Add<RawImage>("Raw", FourColors()).SetWindow(window);
        EXPECT_EQ(Sketch(canvas), expected);
    }
}

TEST(Drawing, KeepsAspectMirrorsAndTurnsSprites) {
    Testing::TestCanvas canvas(4, 2);
    Node& parent = canvas.Root().Add("Parent");
    Image& image = parent.Add<Image>("Image");
    image.SetSprite(Sprite(FourColors()));
    image.SetKeepAspect(true);
    EXPECT_EQ(Sketch(canvas), ".BW.|.RG.");
    parent.SetScale({-1, 1});
    EXPECT_EQ(Sketch(canvas), ".WB.|.GR.");
    parent.SetScale(1);
    parent.SetRotation(90);
    EXPECT_EQ(Sketch(canvas), ".WG.|.BR.");
    image.SetSprite({});
    EXPECT_EQ(Sketch(canvas), "....|....");
}

TEST(Drawing, NeverSamplesBesideASprite) {
    for (const Sampling sampling : {Sampling::Point, Sampling::Bilinear}) {
        for (const float scale : {0.6F, 1.0F, 1.35F, 3.0F}) {
            Testing::TestCanvas canvas(7, 5, scale);
            Image& image = canvas.Root().Add<Image>("Image");
            image.SetSprite({FourColors(), {1, 0, 5, 1}});
            image.SetSampling(sampling);
            EXPECT_EQ(Sketch(canvas).find_first_not_of("G|"), std::string::npos) << Sketch(canvas);
        }
    }
}

TEST(Drawing, DrawsOnlyTheInkOfAStripsFrame) {
    constexpr Color C = Colors::Clear;
    // Two frames of three texels by two: "R.G" over ".W." and "BB." over "..R".
    const TexturePtr strip = Texture::FromColors(6, 2, std::array{C, W, C, C, C, R, R, C, G, B, B, C});
    const struct {
        int Frame;
        int Width;
        int Height;
        bool Mirrored;
        const char* Expected;
    } cases[] = {
        {0, 3, 2, false, "R.G|.W."},
        {1, 3, 2, false, "BB.|..R"},
        {1, 3, 2, true, ".BB|R.."},
        {1, 6, 4, false, "BBBB..|BBBB..|....RR|....RR"},
        {1, 6, 4, true, "..BBBB|..BBBB|RR....|RR...."},
        {0, 6, 2, true, "GG..RR|..WW.."},
    };
    for (const auto& [frame, width, height, mirrored, expected] : cases) {
        Testing::TestCanvas canvas(width, height);
        Node& parent = canvas.Root().Add("Parent");
        parent.SetScale({mirrored ? -1.0F : 1.0F, 1});
        parent.Add<Image>("Frame").SetSprite({strip, {3.0F * static_cast<float>(frame), 0, 3, 2}});
        EXPECT_EQ(Sketch(canvas), expected) << frame << " at " << width << " by " << height;
    }
}

TEST(Drawing, TintsThePictureAndNotWhatIsBehindIt) {
    Testing::TestCanvas canvas(2, 1);
    canvas.Root().Add<Image>("Ground", B);
    Node& group = canvas.Root().Add("Group");
    Image& image = group.Add("Inner").Add<Image>("Image", R);
    image.SetSprite(Sprite(Texture::FromColors(2, 1, std::array{W, Colors::Clear})));
    EXPECT_EQ(Sketch(canvas), "RB");

    group.SetGroupAlpha(0.8F);
    image.Parent()->SetGroupAlpha(0.5F);
    image.SetAlpha(0.5F);
    EXPECT_EQ(canvas.Snapshot().RgbAt(0, 0), 0x3300CCU);
}

TEST(Drawing, ClipsToEveryClippingParentAndFollowsSiblingOrder) {
    Testing::TestCanvas canvas(6, 1);
    Image& outer = canvas.Root().Add<Image>("Outer", R);
    outer.SetOffsets({0, 0}, {-2, 0});
    outer.SetClipsChildren(true);
    Node& inner = outer.Add("Inner");
    inner.SetOffsets({2, 0}, {9, 0});
    inner.SetClipsChildren(true);
    Image& green = inner.Add<Image>("Green", G);
    green.SetOffsets({-9, 0}, {9, 0});
    inner.Add<Image>("Blue", B).SetOffsets({1, 0}, {0, 0});
    EXPECT_EQ(Sketch(canvas), "RRGB..");
    green.BringToFront();
    outer.SetEnabled(false);
    EXPECT_EQ(Sketch(canvas), "..GG..");
    green.SendToBack();
    EXPECT_EQ(Sketch(canvas), "..GB..");
    outer.SetActive(false);
    EXPECT_EQ(Sketch(canvas), "......");
}

TEST(Drawing, LeavesNoSeamsAndKeepsBordersEvenAtEveryScale) {
    for (int percent = 60; percent <= 300; percent += 5) {
        const float scale = static_cast<float>(percent) / 100;
        Testing::TestCanvas canvas(140, 20, scale);
        for (int i = 0; i < 20; ++i) {
            Image& cell = canvas.Root().Add<Image>("Cell", i % 2 == 0 ? R : B);
            cell.Pin(Anchor::BottomLeft, {static_cast<float>(i) * 7, 0}, {7, 20});
            cell.Add<Image>("Fill", W).SetOffsets({1, 0}, {-1, 0});
        }
        const std::string sketch = Sketch(canvas);
        const std::string row = sketch.substr(0, sketch.find('|'));
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
        const std::size_t border = row.find('W');
        EXPECT_GE(border, 1U) << row;
        EXPECT_EQ(std::ranges::count(row, 'R') + std::ranges::count(row, 'B'), 40 * static_cast<int>(border)) << row;
    }
}

} // namespace
} // namespace Noruk::Engine
