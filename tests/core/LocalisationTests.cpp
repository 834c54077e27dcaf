#include "core/ErrorOf.h"
#include "core/L.h"

#include <gmock/gmock.h>

namespace Noruk::Core {

class Localisation : public testing::Test {
protected:
    Localisation() {
        L::Load("ko,en,ja\n"
                "검,Blade,剣\n"
                "검,Sword,剣\n"
                "검 ,Sword of ,\n"
                "short|검,Sw,\n"
                "{0}골드 {1},{1}: {0:N0} gold,\n"
                "줄\\n끝,Line\\nend\\\\n\\q,\n"
                ",orphan,\n"
                "만,,万\n");
    }
    ~Localisation() override { L::Reset(); }
};

TEST_F(Localisation, TranslatesExactKeysAndFallsBackToKorean) {
    EXPECT_EQ(L::Count(), 6);
    EXPECT_EQ(L::T("검"), "검");
    EXPECT_EQ(L::Tc("short", "검"), "검");
    EXPECT_EQ(L::Lookup("검", "jp"), "剣");
    EXPECT_EQ(L::Lookup("만", "en"), "");

    ASSERT_TRUE(L::Use("en"));
    EXPECT_EQ(L::T("검"), "Sword");
    EXPECT_EQ(L::T("검 "), "Sword of ");
    EXPECT_EQ(L::T("만"), "만");
    EXPECT_EQ(L::T("활"), "활");
    EXPECT_EQ(L::T("줄\n끝"), "Line\nend\\n\\q");
    EXPECT_EQ(L::Tc("short", "검"), "Sw");
    EXPECT_EQ(L::F("{0}골드 {1}", 12345, "a"), "a: 12,345 gold");

    ASSERT_TRUE(L::Use("ja"));
    EXPECT_EQ(L::Tc("short", "검"), "剣");
}

TEST_F(Localisation, KnowsLanguagesByManySpellings) {
    EXPECT_TRUE(L::Use("EN-us"));
    for (const std::string_view unknown : {"fr", "-en", ""}) {
        EXPECT_FALSE(L::Use(unknown)) << unknown;
    }
    EXPECT_EQ(L::Language(), L::English);
    EXPECT_EQ(L::Normalize(" Japanese "), L::Japanese);
    EXPECT_EQ(L::Normalize("ko_KR"), L::Korean);
    EXPECT_EQ(L::NativeName("jpn"), "日本語");
    EXPECT_EQ(L::NativeName("fr"), "한국어");
}

TEST_F(Localisation, ATableWithoutKoreanIsRefusedAndLeavesNothingLoaded) {
    EXPECT_ERROR(L::Load("en\nSword"), "format: Strings.csv에 ko 열이 없다");
    EXPECT_EQ(L::Count(), 0);
}

TEST_F(Localisation, EscapingRoundTrips) {
    const std::string text = "a\\n\n\t\\";
    EXPECT_EQ(L::Escape(text), "a\\\\n\\n\\t\\\\");
    EXPECT_EQ(L::Unescape(L::Escape(text)), text);
    EXPECT_EQ(L::Unescape("end\\"), "end\\");
}

TEST_F(Localisation, ShortensNumbersWithTheLanguagesUnits) {
    const struct {
        std::string_view language;
        double value;
        int decimals;
        double from;
        std::string_view text;
    } cases[] = {
        {"en", 9999, 1, 100, "9,999"}, {"en", 12350, 1, 1e4, "12.4K"}, {"en", 999999, 1, 1e6, "999,999"},
        {"en", 1.5e6, 0, 1e4, "2M"},   {"en", 2e9, 2, 1e4, "2B"},      {"ko", 12345, 2, 1e4, "1.23만"},
        {"ko", 5000, 1, 100, "0.5만"}, {"ko", 1.5e8, 1, 1e4, "1.5억"}, {"ko", -2e8, 1, 1e4, "-200,000,000"},
        {"ja", 1e4, 1, 1e4, "1万"},
    };
    for (const auto& [language, value, decimals, from, text] : cases) {
        L::Use(language);
        EXPECT_EQ(L::Compact(value, decimals, from), text);
    }
}

} // namespace Noruk::Core
