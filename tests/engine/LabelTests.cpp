#include "support/Pictures.h"

#include <random>

namespace Noruk::Engine {
namespace {

/// At size 10 a kana or an ellipsis is 10 wide, a Korean syllable 9.2, and a line 12 high.
class LabelTest : public testing::Test {
protected:
    std::string Shown(std::string_view text, Vec2 size = {1000, 1000}) {
        _label.Pin(Anchor::Center, {}, size);
        _label.SetText(text);
        return _label.ShownText();
    }

    Testing::TestCanvas _canvas{80, 60};
    Label& _label = _canvas.Root().Add<Label>("Label", 10.0F, Colors::White);
};

TEST_F(LabelTest, ReadsOnlyItsOwnTags) {
    const std::pair<const char*, const char*> tagged[] = {
        {"a<size=9>b<color=#aB12cD>c</size>d</color>", "abcd"},
        {"</size></color>a<size=12.5>", "a"},
        {"<<size=9>>", "<>"},
        {"a\r\n\tb\x01\xFF", "a\n b\uFFFD"},
    };
    for (const auto& [text, shown] : tagged) {
        EXPECT_EQ(Shown(text), shown);
    }
    for (const char* literal :
         {"<", "a < b > c", "<b>x</b>", "<size=>", "<size=0>", "<size=-9>", "<size=9999>", "<size= 9>", "<size=9",
          "<color=red>", "<color=#12345>", "<color=#12345G>", "  a   b "}) {
        EXPECT_EQ(Shown(literal), literal);
    }
    _label.SetMarkup(false);
    EXPECT_EQ(Shown("<size=9>a</size>"), "<size=9>a</size>");
}

TEST_F(LabelTest, MeasuresWhileHiddenAndAtAnyScale) {
    _label.SetActive(false);
    _canvas.SetScale(1.35F);
    _label.SetText("あ<size=20>あ<size=5>あ</size>あ</size>あ\nあ");
    EXPECT_FLOAT_EQ(_label.PreferredWidth(), 65);
    _label.SetMargins({.Left = 1, .Top = 2, .Right = 3, .Bottom = 4});
    EXPECT_FLOAT_EQ(_label.PreferredWidth(), 69);
    EXPECT_FLOAT_EQ(_label.PreferredHeight(), 24 + 12 + 6);
    EXPECT_GT(_label.PreferredWidthOf("a  "), _label.PreferredWidthOf("a "));

    _label.SetText("あいうえお");
    EXPECT_FLOAT_EQ(_label.PreferredWidthAt(20), 104);
    _label.SetText("あい");
    EXPECT_FLOAT_EQ(_label.PreferredWidthAt(20), 44) << "asked again of another text";
    _label.SetMargins({});
    EXPECT_FLOAT_EQ(_label.PreferredWidthAt(20), 40) << "and of other margins";
    _label.SetMargins({.Left = 1, .Top = 2, .Right = 3, .Bottom = 4});
    _label.SetText("あいうえお");
    _label.SetWrap(true);
    _label.SetLineSpacing(0.3F);
    EXPECT_FLOAT_EQ(_label.PreferredHeight(24), 3 * 12 + 2 * 3 + 6);
}

TEST_F(LabelTest, WrapsAtBlanksAndInsideKoreanAndJapanese) {
    const std::pair<const char*, const char*> cases[] = {
        {"one  two three", "one  two\nthree"},
        {"가나 다라마", "가나\n다라마"},
        {"가나다라마바", "가나다라\n마바"},
        {"あ いうえお", "あ いうえ\nお"},
        {"あいうえ。お", "あいう\nえ。お"},
        {"あいう「え」", "あいう\n「え」"},
        {"あ\n\nい", "あ\n\nい"},
    };
    _label.SetWrap(true);
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Shown(text, {45, 100}), shown);
    }
    EXPECT_EQ(Shown("ab", {0, 0}), "a\nb");
}

TEST_F(LabelTest, CutsWhatDoesNotFitButAlwaysShowsTheFirstLine) {
    _label.SetOverflow(Overflow::Ellipsis);
    EXPECT_EQ(Shown("あいうえ", {40, 2}), "あいうえ");
    EXPECT_EQ(Shown("あいうえ", {39, 2}), "あい…");
    EXPECT_EQ(Shown("あ\nい\nう", {40, 24}), "あ\nい…");
    EXPECT_EQ(Shown("あ\n", {40, 12}), "あ");
    _label.SetOverflow(Overflow::Truncate);
    EXPECT_EQ(Shown("あいうえ\nお", {39, 12}), "あいう");
}

TEST_F(LabelTest, ATooLongTextLosesLettersFromItsYieldingPartFirst) {
    const std::string text = "あ" + Yielding("いうえお") + "か";
    const struct {
        float width;
        std::string_view shown;
    } cases[] = {{60, "あいうえおか"}, {59, "あいう…か"}, {30, "あ…か"}, {29, "あ…"}};
    _label.SetOverflow(Overflow::Ellipsis);
    for (const auto& [width, shown] : cases) {
        EXPECT_EQ(Shown(text, {width, 12}), shown) << width;
    }
    EXPECT_EQ(Shown("あ" + Yielding("いう え") + "か", {50, 12}), "あいう…か") << "never a blank before the ellipsis";
    EXPECT_FLOAT_EQ(_label.PreferredWidthOf(text), 60) << "the marks take no room";
}

TEST_F(LabelTest, ShrinksToFitAndGrowsBack) {
    _label.SetMinFontSize(8);
    _label.SetOverflow(Overflow::Ellipsis);
    EXPECT_EQ(Shown("あいうえ", {36, 5}), "あいうえ");
    EXPECT_EQ(_label.ShownFontSize(), 9);
    EXPECT_EQ(Shown("あいうえお", {36, 5}), "あいう…");
    EXPECT_EQ(_label.ShownFontSize(), 8);
    EXPECT_FLOAT_EQ(_label.PreferredWidth(), 50);
    Shown("あ", {36, 5});
    EXPECT_EQ(_label.ShownFontSize(), 10);
}

TEST_F(LabelTest, AHaloSurroundsEveryLetterAndFadesWithThem) {
    Shown("1,080!", {60, 20});
    const Picture bare = _canvas.Snapshot();
    _label.SetHalo(Color::Hex(0xFF0000));
    const Picture rimmed = _canvas.Snapshot();
    int strokes = 0;
    for (int y = 1; y + 1 < bare.Height; ++y) {
        for (int x = 1; x + 1 < bare.Width; ++x) {
            if (bare.RgbAt(x, y) >= 0x808080) {
                ++strokes;
                EXPECT_GE(rimmed.RgbAt(x, y) & 0xFF, 0x80U) << "the letter stays on top";
                EXPECT_GE(std::min(rimmed.RgbAt(x - 1, y - 1), rimmed.RgbAt(x + 1, y + 1)), 0x800000U);
            }
        }
    }
    EXPECT_GT(strokes, 10);

    _label.SetAlpha(0.25F);
    EXPECT_LT(std::ranges::max(_canvas.Snapshot().Pixels) & 0xFF0000, 0x800000U);
}

TEST_F(LabelTest, SurvivesAnyMarkup) {
    const std::string_view pieces[] = {"<size=", "<color=#", "</size>",  "</color>", "<size=200>", "<size=1>", ">",
                                       "<",      "9",        ".",        "FF00aa",   "1e9",        " ",        "\n",
                                       "가",     "。",       "\xE3\x81", "\xFF",     "😀",          {"\0", 1}};
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (auto count = random() % 14; count > 0; --count) {
            text += pieces[random() % std::size(pieces)];
        }
        _label.SetWrap(random() % 2 == 0);
        _label.SetOverflow(static_cast<Overflow>(random() % 3));
        _label.SetMinFontSize(static_cast<float>(random() % 14));
        Shown(text, {static_cast<float>(random() % 90) - 5, static_cast<float>(random() % 40)});
        std::ignore = _canvas.Snapshot();
        ASSERT_LT(_label.PreferredWidth(), 200.0F * static_cast<float>(text.size() + 1)) << text;
    }
}

TEST_F(LabelTest, KeepsTheGlyphCacheBoundedWhileSizesAnimate) {
    _label.SetText("치명타 1,234,567,890!");
    const Picture before = _canvas.Snapshot();
    for (int step = 0; step <= 430; ++step) {
        _label.SetFontSize(7 + static_cast<float>(step) / 10);
        std::ignore = _canvas.Snapshot();
        ASSERT_LE(_canvas.GetFont().CachedBytes(), Font::CacheLimitBytes);
    }
    _label.SetFontSize(10);
    EXPECT_EQ(_canvas.Snapshot().Pixels, before.Pixels);
}

TEST_F(LabelTest, DrawsEachLetterFromTheFirstFaceThatHasIt) {
    _label.SetAlignment(Align::Left);
    const auto drawn = [this](std::string_view text) {
        Shown(text, {80, 60});
        return _canvas.Snapshot();
    };
    const Picture alone = drawn("가a");
    const Picture mixed = drawn("가a😀");
    const Picture boxed = drawn("가a\u0378");
    const auto emojiPen = static_cast<int>(_label.PreferredWidthOf("가a"));
    const auto columns = [](const Picture& picture, int from, int to) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = from; x < to; ++x) {
                pixels.push_back(picture.RgbAt(x, y));
            }
        }
        return pixels;
    };
    EXPECT_EQ(columns(mixed, 0, emojiPen), columns(alone, 0, emojiPen)) << "the main face keeps its letters";
    EXPECT_NE(columns(mixed, emojiPen, mixed.Width), columns(boxed, emojiPen, boxed.Width));
}

TEST(Font, DrawsEmojiAndSymbolsThatTheMainFaceLacksInEitherFace) {
    constexpr char32_t Unassigned = U'\u0378';
    for (const FontFace face : {FontFace::Korean, FontFace::Japanese}) {
        Font& font = Testing::SharedFont(face);
        const auto box = font.Mask(Unassigned, 24, 0);
        for (const char32_t letter : std::u32string_view(U"😀👍❤✗")) {
            const auto mask = font.Mask(letter, 24, 0);
            EXPECT_FALSE(mask->Box == box->Box && mask->Coverage == box->Coverage) << static_cast<int>(letter);
            EXPECT_NE(font.Advance(letter), font.Advance(Unassigned)) << static_cast<int>(letter);
        }
    }
}

TEST(Font, DrawsJapaneseLetterFormsInTheJapaneseFace) {
    EXPECT_NE(Testing::SharedFont(FontFace::Japanese).Mask(U'進', 24, 0)->Coverage,
              Testing::SharedFont(FontFace::Korean).Mask(U'進', 24, 0)->Coverage);
}

} // namespace
} // namespace Noruk::Engine
