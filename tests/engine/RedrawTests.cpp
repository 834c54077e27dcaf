#include "support/Pictures.h"

#include <limits>
#include <random>

namespace Noruk::Engine {
namespace {

class Wedge final : public Image {
public:
    using Image::Image;

private:
    [[nodiscard]] std::optional<Mesh> Shape(Vec2 size) const override {
        return Mesh{{{{0, 0}, Colors::White}, {{size.X, 0}, Colors::Clear}, {size, Colors::Black}}, {{0, 1, 2}}};
    }
};

/// Counts how often the canvas asks for its shape, which it does whenever it looks at the image.
class CountedImage final : public Image {
public:
    CountedImage(Node& parent, std::string name, int& looks) : Image(parent, std::move(name)), _looks(looks) {}

private:
    [[nodiscard]] std::optional<Mesh> Shape(Vec2) const override {
        ++_looks;
        return std::nullopt;
    }

    int& _looks;
};

/// Makes every kind of change that a canvas allows, at random.
class Meddler {
public:
    Meddler(Canvas& canvas, unsigned seed) : _canvas(canvas), _random(seed) {
        // Three frames of three by seven, the last of them the first with one texel changed.
        std::vector<Color> colors(63);
        std::ranges::generate(colors, [this] { return AnyColor(); });
        for (std::size_t row = 0; row < 7; ++row) {
            std::copy_n(&colors[row * 9], 3, &colors[row * 9 + 6]);
        }
        colors[4 * 9 + 7] = AnyColor();
        _texture = Texture::FromColors(9, 7, colors);
    }

    /// From now on, some numbers are absurd.
    void GoWild() { _wild = true; }

    void Meddle() {
        _nodes.clear();
        Gather(_canvas.Root());
        if (_nodes.size() < 25) {
            Grow(_nodes.empty() || OneIn(2) ? _canvas.Root() : *_nodes[Pick(_nodes.size())]);
        } else if (OneIn(200)) {
            _canvas.SetScale(std::array{0.6F, 1.0F, 1.25F, 2.0F}[Pick(4)]);
        } else {
            Node& node = *_nodes[Pick(_nodes.size())];
            OneIn(2) ? Move(node) : Repaint(node);
        }
    }

private:
    std::size_t Pick(std::size_t count) { return _random() % count; }
    bool OneIn(std::size_t count) { return Pick(count) == 0; }
    float Fraction() { return static_cast<float>(Pick(1001)) / 1000; }
    float Between(float low, float high) {
        using Limits = std::numeric_limits<float>;
        constexpr std::array Absurd{0.0F, 1e-20F, 4e4F, -1e9F, Limits::infinity(), Limits::quiet_NaN()};
        return _wild && OneIn(12) ? Absurd[Pick(Absurd.size())] : low + (high - low) * Fraction();
    }
    Vec2 Point(float low, float high) { return {Between(low, high), Between(low, high)}; }
    Color AnyColor() { return {Fraction(), Fraction(), Fraction(), OneIn(2) ? 1 : Between(0, 1)}; }

    void Gather(const Node& node) {
        for (const auto& child : node.Children()) {
            _nodes.push_back(child.get());
            Gather(*child);
        }
    }

    void Grow(Node& parent) {
        Node* node = nullptr;
        switch (Pick(6)) {
        case 0: node = &parent.Add<Label>("", 12.0F, AnyColor(), Align::Center); break;
        case 1: node = &parent.Add<RawImage>("", _texture); break;
        case 2: node = &parent.Add<Wedge>("", AnyColor()); break;
        default: node = &parent.Add<Image>("", AnyColor()); break;
        }
        node->Pin(Anchor::Center, Point(-50, 50), Point(1, 70));
        Repaint(*node);
    }

    void Move(Node& node) {
        switch (Pick(12)) {
        case 0: node.Remove(); break;
        case 1: node.BringToFront(); break;
        case 2: node.SendToBack(); break;
        case 3: node.SetActive(!OneIn(3)); break;
        case 4: node.SetScale(OneIn(2) ? Vec2{-1, 1} : Point(0.5F, 2)); break;
        case 5: node.SetRotation(OneIn(2) ? 0 : Between(0, 360)); break;
        case 6: node.SetGroupAlpha(Between(-0.2F, 1.5F)); break;
        case 7: node.SetClipsChildren(OneIn(2)); break;
        case 8: node.SetSize(Point(-5, 70)); break;
        case 9: node.SetAnchors(Point(0, 0.5F), Point(0.5F, 1)); break;
        case 10: node.SetPivot(Point(0, 1)); break;
        default: node.SetPosition(node.Position() + Point(-6, 6)); break;
        }
    }

    void Repaint(Node& node) {
        if (OneIn(3)) {
            auto& visual = static_cast<Visual&>(node);
            OneIn(2) ? visual.SetEnabled(!OneIn(3)) : visual.SetColor(OneIn(2) ? Colors::White : AnyColor());
        } else if (auto* label = dynamic_cast<Label*>(&node)) {
            label->SetText("가 jy <color=#FF8000><size=20>" + std::to_string(Pick(3)));
            label->SetFontSize(Between(7, 30));
            label->SetWrap(OneIn(2));
        } else if (auto* raw = dynamic_cast<RawImage*>(&node)) {
            raw->SetWindow({Between(-1, 1), Between(0, 1), Between(-2, 2), Between(-1, 1)});
        } else if (OneIn(3)) {
            auto& image = static_cast<Image&>(node);
            image.SetSprite({_texture, {static_cast<float>(Pick(3)) * 3, 0, 3, 7}});
            image.SetKeepAspect(OneIn(2));
            image.SetSampling(OneIn(3) ? Sampling::Bilinear : Sampling::Point);
        }
    }

    Canvas& _canvas;
    std::mt19937 _random;
    TexturePtr _texture;
    std::vector<Node*> _nodes;
    bool _wild = false;
};

TEST(Redraw, EqualsAFullDrawingAfterAnySeriesOfChangesAndStaysInsideWhatItReports) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Testing::TestCanvas canvas(160, 120);
        Meddler meddler(canvas, seed);
        if (seed > 6) {
            meddler.GoWild();
        }
        Picture surface(160, 120);
        Picture window(160, 120);
        for (int frame = 0; frame < 400; ++frame) {
            for (int change = 0; change <= frame % 4; ++change) {
                meddler.Meddle();
            }
            for (const PixelBox& box : canvas.Render(surface.AsSurface())) {
                for (int y = box.Top; y < box.Bottom; ++y) {
                    const int start = y * surface.Width + box.Left;
                    std::copy_n(&surface.Pixels[start], box.Width(), &window.Pixels[start]);
                }
            }
            const auto rgb = [](std::uint32_t pixel) { return pixel & 0xFFFFFFU; };
            ASSERT_TRUE(std::ranges::equal(window.Pixels, canvas.Snapshot().Pixels, {}, rgb, rgb))
                << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST(Redraw, TouchesOnlyWhatVisiblyChanged) {
    Testing::TestCanvas canvas(300, 200);
    Node& ground = canvas.Root().Add<Image>("Ground");
    Image& box = ground.Add<Image>("Box", Colors::Black);
    box.Pin(Anchor::BottomLeft, {10, 10}, {20, 20});
    Label& label = ground.Add<Label>("Label");
    label.SetText("골드");
    Node& hidden = ground.Add("Hidden");
    hidden.SetActive(false);
    Picture surface(300, 200);
    const auto redrawn = [&] {
        const auto boxes = canvas.Render(surface.AsSurface());
        return std::vector(boxes.begin(), boxes.end());
    };
    EXPECT_EQ(redrawn(), (std::vector<PixelBox>{{0, 0, 300, 200}}));

    label.SetText("골드");
    label.SetFontSize(12);
    box.SetActive(false);
    box.SetActive(true);
    box.SetPosition({10.2F, 10});
    hidden.Add<Image>("Secret");
    std::ignore = canvas.Snapshot();
    EXPECT_TRUE(redrawn().empty());

    box.SetPosition({12, 10});
    EXPECT_EQ(redrawn(), (std::vector<PixelBox>{{10, 170, 32, 190}}));
    box.Remove();
    EXPECT_EQ(redrawn(), (std::vector<PixelBox>{{12, 170, 32, 190}}));
}

TEST(Redraw, LooksAgainOnlyAtWhatChanged) {
    Testing::TestCanvas canvas(200, 100);
    int looks = 0;
    Node& page = canvas.Root().Add("Page");
    std::vector<CountedImage*> rows;
    for (int row = 0; row < 8; ++row) {
        Node& line = page.Add("Row");
        line.Pin(Anchor::BottomLeft, {0, 10.0F * static_cast<float>(row)}, {100, 10});
        rows.push_back(&line.Add<CountedImage>("Cell", looks));
    }
    Image& figure = canvas.Root().Add<Image>("Figure", Colors::Black);
    figure.Pin(Anchor::BottomLeft, {150, 10}, {20, 20});
    Picture surface(200, 100);
    const auto looksWhileRendering = [&] {
        looks = 0;
        std::ignore = canvas.Render(surface.AsSurface());
        return looks;
    };
    EXPECT_EQ(looksWhileRendering(), 8);

    figure.SetPosition({152, 10});
    EXPECT_EQ(looksWhileRendering(), 0) << "beside a moving figure";
    rows[3]->SetColor(Colors::Black);
    EXPECT_EQ(looksWhileRendering(), 1) << "one row of the page changed";
    rows[5]->Parent()->SetActive(false);
    EXPECT_EQ(looksWhileRendering(), 0) << "one row hidden";
    rows[5]->Parent()->SetActive(true);
    EXPECT_EQ(looksWhileRendering(), 1) << "the row shown again";
    std::ignore = canvas.Snapshot();
    figure.SetPosition({150, 10});
    EXPECT_EQ(looksWhileRendering(), 0) << "after a full drawing for a picture";
    page.SetPosition({1, 0});
    EXPECT_EQ(looksWhileRendering(), 8) << "the whole page moved";
}

TEST(Redraw, TouchesOnlyWhereTwoFramesOfAFigureDiffer) {
    // Three frames of four by four: the second is the first, and the third differs from it in one texel.
    std::vector<Color> colors(48, Colors::White);
    colors[1 * 12 + 8 + 2] = Colors::Black;
    const TexturePtr strip = Texture::FromColors(12, 4, colors);
    Testing::TestCanvas canvas(100, 100);
    Image& figure = canvas.Root().Add<Image>("Figure");
    figure.Pin(Anchor::BottomLeft, {10, 10}, {40, 40});
    const auto show = [&](int frame) {
        figure.SetSprite({strip, {4.0F * static_cast<float>(frame), 0, 4, 4}});
        const auto boxes = canvas.Render(Picture(100, 100).AsSurface());
        return std::vector(boxes.begin(), boxes.end());
    };
    std::ignore = show(0);
    EXPECT_TRUE(show(1).empty());
    // The texel at (2, 1) from the frame's lower-left corner covers x 30 to 40 and y 70 to 80 on the screen.
    EXPECT_EQ(show(2), (std::vector<PixelBox>{{29, 69, 41, 81}}));
    // Mirrored about its lower-left corner, and moved back to where it was.
    figure.SetScale({-1, 1});
    figure.SetPosition({50, 10});
    EXPECT_EQ(show(0), (std::vector<PixelBox>{{10, 50, 50, 90}}));
    EXPECT_EQ(show(2), (std::vector<PixelBox>{{19, 69, 31, 81}}));
}

TEST(Redraw, RedrawsAHugelyMagnifiedFigureWhole) {
    // Two frames of three texels: "WWW" and "WBW", each texel four thousand pixels wide.
    constexpr Color W = Colors::White;
    const TexturePtr strip = Texture::FromColors(6, 1, std::array{W, W, W, W, Colors::Black, W});
    for (const int edge : {62, 69, 97}) {
        Testing::TestCanvas canvas(160, 2);
        Image& figure = canvas.Root().Add<Image>("Figure");
        figure.Pin(Anchor::BottomLeft, {static_cast<float>(edge) - 8000, 0}, {12000, 10});
        Picture surface(160, 2);
        Picture window(160, 2);
        for (const float frame : {0.0F, 3.0F, 0.0F}) {
            figure.SetSprite({strip, {frame, 0, 3, 1}});
            for (const PixelBox& box : canvas.Render(surface.AsSurface())) {
                for (int y = box.Top; y < box.Bottom; ++y) {
                    std::copy_n(&surface.Pixels[y * 160 + box.Left], box.Width(), &window.Pixels[y * 160 + box.Left]);
                }
            }
            EXPECT_EQ(window.Pixels, canvas.Snapshot().Pixels) << "the middle texel begins at x " << edge;
        }
    }
}

} // namespace
} // namespace Noruk::Engine
