#include "base/Text.h"

#include <gmock/gmock.h>

namespace Noruk::Base {

TEST(Text, CountsAndCutsInUtf16UnitsWithoutSplittingACharacter) {
    const std::string text = "a한😀b";
    EXPECT_EQ(Length(text), 5);
    const std::string_view cuts[] = {"", "a", "a한", "a한", "a한😀", "a한😀b", "a한😀b"};
    for (int length = 0; length < 7; ++length) {
        EXPECT_EQ(Truncate(text, length), cuts[length]) << length;
    }

    std::string typed = "한😀";
    for (const std::string_view left : {"한", "", ""}) {
        PopCharacter(typed);
        EXPECT_EQ(typed, left);
    }
}

TEST(Text, OrdersByUtf16Units) {
    const std::string_view ascending[] = {"", "B", "a", "ab", "가", "😀", "！"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(CompareOrdinal(ascending[i - 1], ascending[i]), 0) << ascending[i];
        EXPECT_GT(CompareOrdinal(ascending[i], ascending[i - 1]), 0) << ascending[i];
    }
    EXPECT_NE(CompareOrdinal("\xFE", "\xFF"), 0);
}

TEST(Text, KnowsUnicodeClasses) {
    EXPECT_EQ(Trim("\u3000\t 가 나\u00A0\n"), "가 나");
    EXPECT_TRUE(IsBlank(" \u2003"));
    EXPECT_EQ(ToLower("ÀБc한"), "àбc한");
    EXPECT_TRUE(IsLetter(U'한'));
    EXPECT_FALSE(IsLetter(U'7'));
    EXPECT_TRUE(IsLetterOrDigit(U'７'));
    EXPECT_FALSE(IsLetterOrDigit(U'_'));
}

TEST(Text, ReadsInvalidBytesAsReplacementCharacters) {
    const std::string broken = "a\xED\xA0\x80\xEA\xB0";
    EXPECT_FALSE(IsValidUtf8(broken));
    EXPECT_EQ(Length(broken), 6);
    EXPECT_TRUE(IsValidUtf8(ToLower(broken)));
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x'}), "\uFFFDx");
    EXPECT_EQ(ToUtf8(ToUtf16("a한😀")), "a한😀");
}

TEST(Text, SplitsKeepingEmptyPieces) {
    EXPECT_THAT(Split(";a;;b", ';'), testing::ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Join(std::vector<std::string>{"", "a", "b"}, ", "), ", a, b");
}

} // namespace Noruk::Base
