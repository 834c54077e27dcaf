#include "session/SaveJson.h"
#include "session/SaveService.h"
#include "support/FaultyFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Noruk::Game {

namespace {

std::string TextOf(std::int64_t gold) {
    return SaveJson::Write({.totalStacks = gold});
}

/// Nothing when it was written.
std::string ReasonOf(const SaveService::Saved& saved) {
    EXPECT_NE(saved.Written, static_cast<bool>(saved.Failure));
    try {
        if (saved.Failure) {
            std::rethrow_exception(saved.Failure);
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

struct SaveFolder {
    [[nodiscard]] SaveService Open() {
        return {Folder.Path(), [] { return 1'750'000'000; }, Files};
    }
    [[nodiscard]] std::string Contents(std::string_view name) const {
        return Os::TryReadFile(Folder / name).value_or("absent");
    }
    void Put(std::string_view name, std::string_view text) const { Os::Disk().Write(Folder / name, text); }

    Testing::TempFolder Folder;
    Testing::FaultyFiles Files;
};

struct Saves : testing::Test, SaveFolder {
    Testing::LogCapture Log;
    SaveService Service = Open();
};

} // namespace

TEST_F(Saves, KeepThePreviousOneAsTheBackup) {
    EXPECT_TRUE(Service.Load().IsNew);
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
    EXPECT_TRUE(Service.Save({.totalStacks = 1}).Written);
    EXPECT_EQ(Contents("save.json.bak"), "absent");
    EXPECT_EQ(Service.Save({.totalStacks = 2}).Json, TextOf(2));

    EXPECT_EQ(Contents("save.json"), TextOf(2));
    EXPECT_EQ(Contents("save.json.bak"), TextOf(1));
    EXPECT_EQ(Contents("save.json.tmp"), "absent");
    EXPECT_FALSE(Service.Load().IsNew);
    EXPECT_TRUE(Log.Lines().empty());
}

TEST_F(Saves, FallBackToTheBackupAndThenToANewRecord) {
    Put("save.json", "{broken");
    Put("save.json.bak", R"({"version":7,"totalStacks":5,"stage":9})");
    const auto loaded = Service.Load();
    EXPECT_FALSE(loaded.IsNew);
    EXPECT_EQ(loaded.Data.totalStacks, 5);
    EXPECT_EQ(loaded.Data.stage, 1);
    EXPECT_TRUE(Log.Has("세이브를 읽지 못했다(save.json): "));
    EXPECT_TRUE(Log.Has("앞 저장본(save.json.bak)으로 이어 간다"));
    EXPECT_EQ(Contents("save.json"), "{broken") << "a start that ends before it saves falls back again";
    EXPECT_TRUE(Service.Save(loaded.Data).Written);
    EXPECT_EQ(Contents("save.json.broken"), "{broken");
    EXPECT_EQ(Contents("save.json.bak"), R"({"version":7,"totalStacks":5,"stage":9})");

    Put("save.json", "");
    Put("save.json.bak", "[]");
    EXPECT_TRUE(Service.Load().IsNew);
    EXPECT_TRUE(Service.Save({}).Written);
    EXPECT_EQ(Contents("save.json.broken"), "{broken") << "every unreadable save is kept";
    EXPECT_EQ(Contents("save.json.broken-2"), "");
}

TEST_F(Saves, KeepAGameWithAnAbsurdMemberAndTheFileAsReadOnce) {
    const std::string absurd =
        R"({"version":8,"totalStacks":46,"weaponBoxes":3,"kills":1000000000000000000000000000000,"petTickets":2})";
    Put("save.json", absurd);
    const auto loaded = Service.Load();
    EXPECT_FALSE(loaded.IsNew);
    EXPECT_EQ(loaded.Data.totalStacks, 46);
    EXPECT_EQ(loaded.Data.weaponBoxes, 3);
    EXPECT_EQ(loaded.Data.petTickets, 2);
    EXPECT_EQ(loaded.Data.kills, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(Log.Has("세이브의 값을 고쳐 읽었다(save.json): kills"));
    EXPECT_EQ(Contents("save.json.repaired"), absurd);

    EXPECT_FALSE(Open().Load().IsNew) << "a start that ends before it saves";
    EXPECT_EQ(Contents("save.json.repaired-2"), "absent");
    EXPECT_TRUE(Service.Save(loaded.Data).Written);
    EXPECT_EQ(Contents("save.json.bak"), absurd);
    Log.Clear();
    EXPECT_EQ(Open().Load().Data, loaded.Data);
    EXPECT_TRUE(Log.Lines().empty());

    const std::string another = R"({"totalStacks":"many","eggs":[3]})";
    Put("save.json", another);
    (void)Open().Load();
    EXPECT_TRUE(Log.Has("세이브의 값을 고쳐 읽었다(save.json): totalStacks, eggs"));
    EXPECT_EQ(Contents("save.json.repaired"), absurd);
    EXPECT_EQ(Contents("save.json.repaired-2"), another);
}

TEST_F(Saves, SetAnUnreadableSaveAsideWithoutRoomForACopyOfIt) {
    const std::string garbage(100'000, '{');
    Files.Room = 10'000;
    const std::function<void()> unreadables[] = {
        [&] { Put("save.json", garbage); },
        [&] { std::filesystem::create_directories(Folder / "save.json/inside"); },
    };
    for (const auto& putUnreadable : unreadables) {
        SCOPED_TRACE(&putUnreadable - unreadables);
        std::filesystem::remove_all(Folder / "save.json");
        std::filesystem::remove_all(Folder / "save.json.broken");
        putUnreadable();
        Put("save.json.bak", TextOf(5));
        EXPECT_EQ(Service.Load().Data.totalStacks, 5);
        EXPECT_TRUE(Service.Save({.totalStacks = 6}).Written);
        EXPECT_EQ(Contents("save.json"), TextOf(6));
        EXPECT_EQ(Contents("save.json.bak"), TextOf(5));
        EXPECT_EQ(Contents("save.json.tmp"), "absent");
    }
    EXPECT_TRUE(std::filesystem::is_directory(Folder / "save.json.broken/inside"));
}

TEST(SaveFaults, SetAnUnreadableSaveAsideBesideAnOlderOneOfTheOtherKind) {
    const Testing::LogCapture log;
    for (const bool folderInPlace : {false, true}) {
        SCOPED_TRACE(folderInPlace ? "a folder in place of the save" : "a file in place of the save");
        SaveFolder disk;
        const auto putUnreadable = [&](std::string_view name, bool folder) {
            if (folder) {
                std::filesystem::create_directories(disk.Folder / name / "inside");
            } else {
                disk.Put(name, "{broken");
            }
        };
        putUnreadable("save.json.broken", !folderInPlace);
        putUnreadable("save.json", folderInPlace);
        disk.Put("save.json.bak", TextOf(5));
        SaveService service = disk.Open();
        ASSERT_EQ(service.Load().Data.totalStacks, 5);

        EXPECT_TRUE(service.Save({.totalStacks = 6}).Written);
        EXPECT_EQ(disk.Open().Load().Data.totalStacks, 6);
        if (folderInPlace) {
            // Windows may rename a folder over a file, which then goes as an older broken file always has.
            EXPECT_TRUE(std::filesystem::is_directory(disk.Folder / "save.json.broken/inside") ||
                        std::filesystem::is_directory(disk.Folder / "save.json.broken-2/inside"));
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(disk.Folder / "save.json.broken/inside"));
            EXPECT_EQ(disk.Contents("save.json.broken-2"), "{broken");
        }
    }
}

TEST_F(Saves, LeaveNoHalfWrittenFileWhenTheDiskIsFull) {
    Put("save.json", "{broken");
    Put("save.json.bak", TextOf(5));
    EXPECT_EQ(Service.Load().Data.totalStacks, 5);
    Files.Room = 10;
    const SaveService::Saved saved = Service.Save({.totalStacks = 6});
    EXPECT_FALSE(saved.Written);
    EXPECT_EQ(ReasonOf(saved), "save.json.tmp: no room left");
    EXPECT_EQ(Contents("save.json.tmp"), "absent");
    EXPECT_EQ(Contents("save.json"), "{broken");
    EXPECT_EQ(Open().Load().Data.totalStacks, 5);
}

TEST_F(Saves, NeverReplaceAFileThatCouldBeNeitherReadNorSetAside) {
    Put("save.json", TextOf(999));
    Files.Fails = [](const Os::Path& file) { return file.filename() == "save.json"; };
    EXPECT_TRUE(Service.Load().IsNew);

    Files.Fails = [](const Os::Path& file) { return Os::ToText(file.filename()).starts_with("save.json.broken"); };
    EXPECT_EQ(ReasonOf(Service.Save({})), "injected fault");
    EXPECT_EQ(ReasonOf(Service.Save({})), "injected fault");
    EXPECT_EQ(Contents("save.json"), TextOf(999));

    Files.Fails = nullptr;
    EXPECT_TRUE(Service.Save({}).Written);
    EXPECT_TRUE(Service.Save({}).Written);
    EXPECT_EQ(Contents("save.json.broken"), TextOf(999));
}

TEST_F(Saves, SetTheLocalGameAsideForTheCloudOrForGood) {
    EXPECT_TRUE(Service.Retire());
    Service.Save({.totalStacks = 1});
    Service.Save({.totalStacks = 2});
    EXPECT_FALSE(Service.ReplaceWithCloud(""));
    EXPECT_FALSE(Service.ReplaceWithCloud("nonsense"));
    EXPECT_EQ(Contents("save.json"), TextOf(2));

    const std::string first = Os::ToText(Service.LocalBackupPath().stem());
    EXPECT_THAT(first, testing::StartsWith("save.local-202506"));
    EXPECT_TRUE(Service.ReplaceWithCloud(R"( {"version":3} )"));
    EXPECT_EQ(Contents("save.json"), R"( {"version":3} )");
    EXPECT_EQ(Contents(first + ".json"), TextOf(2));
    EXPECT_EQ(Contents("save.json.bak"), "absent") << "a fallback would bring the old game back";

    Files.Fails = [](const Os::Path&) { return true; };
    EXPECT_FALSE(Service.Retire());
    Files.Fails = nullptr;
    EXPECT_TRUE(Service.Retire());
    EXPECT_FALSE(Service.Exists());
    EXPECT_EQ(Contents(first + "-2.json"), R"( {"version":3} )");
}

TEST(SaveFaults, LeaveWhollyTheOldRecordOrTheNewWhicheverOperationFails) {
    const Testing::LogCapture log;
    const std::function<bool(SaveService&)> writes[] = {
        [](SaveService& service) { return service.Save({.totalStacks = 2}).Written; },
        [](SaveService& service) { return service.ReplaceWithCloud(TextOf(2)); },
    };
    for (const auto& write : writes) {
        for (const bool onlyBackupIsGood : {false, true}) {
            for (const bool fromThenOn : {false, true}) {
                for (int failing = 1, operations = 1; failing <= operations; ++failing) {
                    SCOPED_TRACE(testing::Message()
                                 << &write - writes << onlyBackupIsGood << fromThenOn << " at " << failing);
                    SaveFolder disk;
                    disk.Put("save.json", onlyBackupIsGood ? "{broken" : TextOf(1));
                    disk.Put("save.json.bak", TextOf(onlyBackupIsGood ? 1 : 0));
                    SaveService service = disk.Open();
                    ASSERT_EQ(service.Load().Data.totalStacks, 1);

                    operations = 0;
                    disk.Files.Fails = [&](const Os::Path&) {
                        return ++operations == failing || (fromThenOn && operations > failing);
                    };
                    const bool written = write(service);
                    operations += operations >= failing ? 1 : 0; // Go on until a run meets no fault.
                    disk.Files.Fails = nullptr;
                    EXPECT_EQ(disk.Open().Load().Data.totalStacks, written ? 2 : 1);
                }
            }
        }
    }
}

} // namespace Noruk::Game
