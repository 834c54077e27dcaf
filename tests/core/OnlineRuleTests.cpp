#include "core/AccountRules.h"
#include "core/ChatFilter.h"
#include "core/ChatSpamGuard.h"
#include "core/SaveSyncRules.h"
#include "core/UpdateManifest.h"

#include <gmock/gmock.h>

namespace Noruk::Core {

namespace {

std::string Outcome(const CheckedText& checked) {
    return checked ? "ok " + *checked.Text : checked.Error;
}

} // namespace

TEST(AccountRules, NormalisesOrRefusesAUsername) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"  Alice.B-1@_ ", "ok alice.b-1@_"},
        {" ab ", "아이디는 3~20자"},
        {std::string(21, 'a'), "아이디는 3~20자"},
        {"한글", "아이디는 3~20자"},
        {"a b", "아이디는 영문, 숫자, . - @ _ 만 가능"},
    };
    for (const auto& [raw, outcome] : cases) {
        EXPECT_EQ(Outcome(AccountRules::ValidateUsername(raw)), outcome) << raw;
    }
}

TEST(AccountRules, APasswordNeedsAllFourClassesAndNothingElse) {
    const auto outcome = [](std::string_view raw) { return Outcome(AccountRules::ValidatePassword(raw)); };
    EXPECT_EQ(outcome("Abcdef1~"), "ok Abcdef1~");
    for (const std::string& raw : {std::string("Abcde1!"), "A1!" + std::string(28, 'a')}) {
        EXPECT_EQ(outcome(raw), "비밀번호는 8~30자") << raw;
    }
    for (const std::string_view raw : {"Abcdef1! ", "Abcdef1!한", "Abcdef1!\x7F"}) {
        EXPECT_EQ(outcome(raw), "비밀번호는 영문, 숫자, 기호만 가능") << raw;
    }
    for (const std::string_view raw : {"abcdef1!", "ABCDEF1!", "Abcdefg!", "Abcdefg1"}) {
        EXPECT_EQ(outcome(raw), "비밀번호에 대문자, 소문자, 숫자, 기호가 각각 하나 이상 필요") << raw;
    }
}

TEST(ChatFilter, MasksLettersHoweverTheyAreSpacedOrCased) {
    const auto filter = ChatFilter::Parse("\xEF\xBB\xBF# head\r\n B-ad \r\n\n  # fine\n123\n바보\naba\nÉté");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"B.a-d!", "*.*-*!"},
        {"badbad", "******"},
        {"ababa", "*****"},
        {"너 바 1보야", "너 * 1*야"},
        {"éTÉ", "***"},
        {"fine head 123", "fine head 123"},
        {"b\xFF"
         "ad",
         "*\xFF**"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(filter.Mask(text), masked);
    }
}

TEST(ChatSpamGuard, RefusesHasteRepeatsAndBursts) {
    const struct {
        double now;
        std::string text;
        std::string_view outcome;
    } lines[] = {
        {0, "  ", ""},
        {0, std::string(61, 'a'), "60자까지 입력 가능"},
        {0, " a ", "ok a"},
        {2.9, "b", "너무 빠릅니다"},
        {3, "a", "같은 메시지는 연속으로 보낼 수 없습니다"},
        {3, "b", "ok b"},
        {6, "a", "ok a"},
        {9, "b", "ok b"},
        {12, "a", "ok a"},
        {29.9, "b", "잠시 후 다시 보낼 수 있습니다"},
        {30, "b", "ok b"},
        {33, "c", "ok c"},
        {63, "c", "ok c"},
    };
    ChatSpamGuard guard;
    for (const auto& [now, text, outcome] : lines) {
        const CheckedText checked = guard.Check(text, now);
        EXPECT_EQ(Outcome(checked), outcome) << now;
        if (checked) {
            guard.Sent(*checked.Text, now);
        }
    }
}

TEST(SaveSyncRules, TheCloudWinsOnlyWhenNewerAndWrittenElsewhere) {
    using SaveSyncRules::Choose;
    EXPECT_EQ(Choose(false, "", 9, false, 0, ""), SaveChoice::Local);
    EXPECT_EQ(Choose(true, "a", 0, false, 9, "a"), SaveChoice::Cloud);
    EXPECT_EQ(Choose(true, "a", 9, true, 5, "a"), SaveChoice::Local);
    EXPECT_EQ(Choose(true, "a", 9, true, 5, "b"), SaveChoice::Cloud);
    EXPECT_EQ(Choose(true, "", 9, true, 5, ""), SaveChoice::Cloud);
    EXPECT_EQ(Choose(true, "a", 5, true, 5, "b"), SaveChoice::Local);
}

TEST(UpdateManifest, ReadsAFlatObjectLeniently) {
    const auto parse = UpdateManifest::Parse;
    EXPECT_THAT(
        parse(
            R"({"kind": "file", "version" : " 1.2 ", "file":"a\/b.zip", "sha256": " AB0 ", "notes": " a\n\"b\"", "size": 42})"),
        testing::Optional(testing::FieldsAre("1.2", "a/b.zip", 42, "ab0", " a\n\"b\"")));
    EXPECT_THAT(parse(R"({"version": 2, "size": "12x", "file": "cut\)"),
                testing::Optional(testing::FieldsAre("2", "cut\\", 0, "", "")));
    for (const std::string_view json : {"", R"({"version": " ", "file": "a"})", R"({"version": "1", "file":)"}) {
        EXPECT_FALSE(parse(json)) << json;
    }
}

TEST(UpdateManifest, ComparesVersionsNumberByNumber) {
    const struct {
        std::string_view a, b;
        int order;
    } cases[] = {
        {"1.10", "1.9", 1}, {"1.2", "1.2.0", 0}, {"1.2.x", "1.2", 0}, {"", "0", 0}, {"1.2", "1.2.1", -1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(UpdateManifest::Compare(a, b), order) << a << " against " << b;
    }
}

} // namespace Noruk::Core
