#include "base/Text.h"
#include "core/ChatFilter.h"
#include "core/CsvTable.h"
#include "core/L.h"
#include "core/SourceTexts.h"
#include "os/FileSystem.h"
#include "support/Folders.h"
#include "support/ShippedTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace Noruk::Core {
namespace {

namespace fs = std::filesystem;

fs::path DataFolder() {
    return Testing::SourceFolder() / "Resources" / "Data";
}

/// Every key that the game can ask for, with a file that does.
std::map<std::string, std::string> KeysInUse() {
    std::map<std::string, std::string> keys;
    for (const fs::path& file : fs::recursive_directory_iterator(Testing::SourceFolder() / "src")) {
        if (file.extension() == ".cpp" || file.extension() == ".h") {
            for (const std::string& key : Testing::TranslatedTexts(Os::Disk().Read(file))) {
                keys.emplace(key, Os::ToText(file.filename()));
            }
        }
    }
    for (const fs::path& file : fs::directory_iterator(DataFolder())) {
        if (file.extension() != ".csv") {
            continue;
        }
        const CsvTable table = CsvTable::Parse(Os::Disk().Read(file));
        for (int row = 0; row < table.RowCount(); ++row) {
            for (const std::string_view column : {"name", "bossName"}) {
                if (table.HasValue(row, column)) {
                    keys.emplace(table.Get(row, column), Os::ToText(file.filename()));
                }
            }
        }
    }
    return keys;
}

CsvTable Strings() {
    return CsvTable::Parse(Testing::ShippedTable("Strings"));
}

/// What a translation must leave as it is. Word order is free, so the placeholders and tags are a set.
std::multiset<std::string> FixedParts(const std::string& text) {
    constexpr std::string_view Blanks = " \n\t";
    std::multiset<std::string> parts{"begins with '" + text.substr(0, text.find_first_not_of(Blanks)) + "'",
                                     "ends with '" + text.substr(text.find_last_not_of(Blanks) + 1) + "'"};
    for (std::size_t at = 0; (at = text.find_first_of("{}<", at)) != text.npos;) {
        const std::size_t close = std::min(text.find_first_of("}>", at), text.size());
        parts.insert(text.substr(at, close + 1 - at));
        at = close + 1;
    }
    return parts;
}

bool HasHangul(std::string_view text) {
    return std::ranges::any_of(Base::ToUtf32(text), [](char32_t letter) { return letter >= U'가' && letter <= U'힣'; });
}

TEST(ShippedTexts, AreFoundInTheSourcesAsTheCompilerReadsThem) {
    constexpr std::string_view Source = R"source(
        /// Write L::T("a comment").
        return on ? L::T("one, \"two\"\n") + L::T(key) : L::F(
            "split {0} "
            "in two\\", "an argument");
        {L::Key("later"), L::Tc("short",
                                "word"), L::Use("en")};
    )source";
    EXPECT_THAT(Testing::TranslatedTexts(Source),
                testing::ElementsAre("one, \"two\"\n", "split {0} in two\\", "later", "short|word"));
}

TEST(ShippedTexts, EachHasExactlyOneRow) {
    const auto inUse = KeysInUse();
    const CsvTable strings = Strings();
    std::set<std::string> rows;
    for (int row = 0; row < strings.RowCount(); ++row) {
        const std::string key = L::Unescape(strings.GetRaw(row, L::Korean));
        EXPECT_TRUE(rows.insert(key).second) << "Strings.csv has two rows for \"" << L::Escape(key) << '"';
        EXPECT_TRUE(inUse.contains(key)) << "Nothing uses the row \"" << L::Escape(key) << "\" of Strings.csv";
    }
    for (const auto& [key, file] : inUse) {
        EXPECT_TRUE(rows.contains(key)) << "Strings.csv lacks \"" << L::Escape(key) << "\" of " << file;
    }
}

TEST(ShippedTexts, TranslationsKeepPlaceholdersTagsAndEdgeBlanks) {
    const CsvTable strings = Strings();
    for (int row = 0; row < strings.RowCount(); ++row) {
        const std::string key = strings.GetRaw(row, L::Korean);
        const std::string korean = L::Unescape(key.substr(key.find('|') + 1));
        for (const std::string_view language : {L::English, L::Japanese}) {
            const std::string translation = L::Unescape(strings.GetRaw(row, language));
            EXPECT_FALSE(Base::IsBlank(translation) || HasHangul(translation)) << language << " of \"" << key << '"';
            // Japanese glues a particle to the name before it, but never a letter of the Latin alphabet or a number.
            const bool glued = language == L::Japanese && korean.starts_with(' ') && !translation.empty() &&
                               static_cast<unsigned char>(translation.front()) >= 0x80;
            EXPECT_EQ(FixedParts(translation), FixedParts(glued ? korean.substr(1) : korean))
                << language << " of \"" << key << '"';
            if (language == L::Japanese && translation.starts_with(' ') && translation.size() > 1) {
                const char32_t next = Base::ToUtf32(translation.substr(1)).front();
                EXPECT_FALSE(next >= U'ぁ' && next <= U'ゟ') << "a blank before the particle of \"" << key << '"';
            }
        }
    }
}

TEST(ShippedTexts, TheChatFilterMasksCursesAndSparesPlainTalk) {
    const ChatFilter filter = ChatFilter::Parse(Os::Disk().Read(DataFolder() / "ChatBannedWords.txt"));
    EXPECT_EQ(filter.Mask("F.u.c.k, 지1랄, くたばれ!"), "*.*.*.*, *1*, ****!");

    std::vector<std::string> innocent{"this boss hits hard",
                                      "a bit cheap",
                                      "who really won?",
                                      "an epic until now",
                                      "다시 발견했다",
                                      "3시 발표",
                                      "질병 신고는 시발점일 뿐",
                                      "ファックスで送る",
                                      "行きちがい",
                                      "ぱちんこ",
                                      "まだ死ねない"};
    const CsvTable strings = Strings();
    for (int row = 0; row < strings.RowCount(); ++row) {
        for (const std::string_view language : L::Supported) {
            innocent.push_back(L::Unescape(strings.GetRaw(row, language)));
        }
    }
    for (const std::string& text : innocent) {
        EXPECT_EQ(filter.Mask(text), text);
    }
}

} // namespace
} // namespace Noruk::Core
