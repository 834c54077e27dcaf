#include "os/FileSystem.h"
#include "os/LogFile.h"
#include "os/Process.h"
#include "os/SecretStore.h"
#include "support/FaultyFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace Noruk::Os {

using Testing::TempFolder;

TEST(FileSystem, ReplacesAFileWithAKoreanName) {
    const TempFolder folder;
    const Path file = folder / "기록.json";
    const std::string large(100'000, 'x');
    Disk().Replace(file, large);
    EXPECT_EQ(Disk().Read(file), large);
    Disk().Replace(file, "둘\r\n");
    EXPECT_EQ(Disk().Read(file), "둘\r\n");
    EXPECT_EQ(ToText(std::filesystem::directory_iterator(folder.Path())->path().filename()), "기록.json");
}

TEST(FileSystem, ReportsWhatFails) {
    const TempFolder folder;
    EXPECT_FALSE(Disk().Exists(folder / "none"));
    EXPECT_FALSE(TryReadFile(folder / "none"));
    EXPECT_FALSE(TryReadFile(folder.Path()));
    EXPECT_THROW(Disk().Write(folder / "none/file", "x"), FileError);
    EXPECT_THROW(Disk().Move(folder / "none", folder / "other"), FileError);
    EXPECT_THROW(StartProcess({.Program = folder / "none"}), std::runtime_error);
}

TEST(Process, QuotesAnArgumentByWindowsRules) {
    const std::pair<const char*, const char*> cases[] = {{R"(C:\내 게임\Noruk)", R"("C:\내 게임\Noruk")"},
                                                         {R"(D:\)", R"("D:\\")"},
                                                         {R"(a\"b)", R"("a\\\"b")"},
                                                         {"", R"("")"}};
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(QuoteArgument(text), quoted);
    }
}

TEST(FileSystem, LeavesNoHalfWrittenFileWhenAReplacementFails) {
    const TempFolder folder;
    Testing::FaultyFiles files;
    files.Room = 10;
    Disk().Write(folder / "file", "old");
    EXPECT_THROW(files.Replace(folder / "file", std::string(100, 'x')), FileError);
    EXPECT_EQ(Disk().Read(folder / "file"), "old");
    EXPECT_FALSE(Disk().Exists(folder / "file.tmp"));
}

TEST(FileSystem, WritesAFileAnewInPlaceOfWhateverHoldsItsTemporaryName) {
    const std::function<void(const Path& temporary, const Path& other)> plants[] = {
        [](const Path& temporary, const Path&) { Disk().Write(temporary, "stale"); },
        [](const Path& temporary, const Path& other) { std::filesystem::create_hard_link(other, temporary); },
#ifndef _WIN32 // MinGW's library makes no symbolic links.
        [](const Path& temporary, const Path& other) { std::filesystem::create_symlink(other, temporary); },
        [](const Path& temporary, const Path& other) {
            std::filesystem::create_symlink(other.parent_path() / "nowhere", temporary);
        },
#endif
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(&plant - plants);
        const TempFolder folder;
        Disk().Write(folder / "other", "theirs");
        plant(folder / "file.tmp", folder / "other");
        Disk().Replace(folder / "file", "mine");
        EXPECT_EQ(Disk().Read(folder / "file"), "mine");
        EXPECT_EQ(Disk().Read(folder / "other"), "theirs");
        EXPECT_FALSE(Disk().Exists(folder / "nowhere"));
        EXPECT_FALSE(Disk().Exists(folder / "file.tmp"));
    }
}

TEST(SecretStore, KeepsASecretFromOtherUsers) {
    const TempFolder folder;
    const Path file = folder / "secret";
    WriteSecret(file, "open sesame");
    EXPECT_EQ(ReadSecret(file), "open sesame");
#ifdef _WIN32
    EXPECT_THAT(Disk().Read(file), testing::Not(testing::HasSubstr("sesame")));
#else
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
#endif
}

TEST(LogFile, StaysSmallAndKeepsOneLineAnEvent) {
    const TempFolder folder;
    const LogFile log(folder / "game.log", 100);
    for (int i = 0; i < 9; ++i) {
        Base::Log::Warning("line\n" + std::to_string(i));
    }
    EXPECT_THAT(Disk().Read(folder / "game.log"), testing::EndsWith(" W line 8\n"));
    EXPECT_LE(Disk().Read(folder / "game.log").size(), 100U);
    EXPECT_THAT(Disk().Read(folder / "game.log.old"), testing::EndsWith(" W line 5\n"));
}

} // namespace Noruk::Os
