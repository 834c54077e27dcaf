#include "services/ClientTest.h"
#include "services/CloudSaveSync.h"

#include <fmt/format.h>

#include <cmath>

namespace Noruk::Game {
namespace {

using Fault = Testing::TestNetwork::Fault;
using testing::ElementsAre;

struct CloudSaveSyncTest : Testing::ClientTest {
    CloudSaveSyncTest() {
        SignUp(Server, Other, "alice");
        Device.Store.Secret = Other.Store.Secret;
        SignIn();
        Listening += Cloud.Conflict.Subscribe([this](const auto& device) { Conflicts.push_back(device); });
    }

    void TickClient(double now) override { Cloud.Tick(now); }

    std::string Stored() { return Server.Await(Other.Services().Cloud().Load("save")).value_or(CloudItem{}).Value; }
    std::string StoredSave() { return CloudSaveEnvelope::Parse(Stored()).value_or(CloudSaveEnvelope{}).json; }
    /// From another computer of the same name.
    void WriteFromLaptop() {
        const CloudSaveEnvelope theirs{
            .device = "desk", .installId = Other.Store.Install, .savedAt = 9, .json = "theirs"};
        Server.Await(Other.Services().Cloud().Save("save", theirs.Write(), std::nullopt));
    }

    Testing::TestDevice Other{Server};
    CloudSaveSync Cloud{Online, Account, Server.Scheduler, Preferences, "desk"};
    std::vector<std::optional<std::string>> Conflicts;
    Base::Subscriptions Listening;
};

TEST_F(CloudSaveSyncTest, UploadsAtOnceAndThenTheLatestSaveOnceAMinute) {
    Cloud.Queue(R"({"a":"가"})", 5);
    EXPECT_EQ(SecondsUntil("cloud/save"), FrameSeconds);
    Cloud.Queue("second", 6);
    Cloud.Queue("third", 7);
    Cloud.Queue("", 8);
    EXPECT_NEAR(SecondsUntil("cloud/save"), 60, FrameSeconds);
    Play(200);

    EXPECT_THAT(Sent<std::string>("cloud/save", "value"),
                ElementsAre(R"({"format":1,"device":"desk","installId":")" + Device.Store.Install +
                                R"(","savedAt":5,"json":"{\"a\":\"가\"}"})",
                            R"({"format":1,"device":"desk","installId":")" + Device.Store.Install +
                                R"(","savedAt":7,"json":"third"})"));
    EXPECT_EQ(Cloud.LastUploadAt(), 7);
    EXPECT_EQ(Cloud.KnownLock(), Cloud.CloudLock());
}

TEST_F(CloudSaveSyncTest, AHurriedSaveGoesUpSoonButARunOfPurchasesStaysWithinTheStoresLimit) {
    Cloud.Queue("first", 1);
    Play(Moment);
    const std::size_t before = Sent<std::string>("cloud/save", "value").size();
    // The lottery sells a ticket a frame while the player clicks, for a minute.
    std::int64_t savedAt = 2;
    for (double played = 0; played < 60; played += 4 * FrameSeconds) {
        Cloud.Queue(fmt::format("ticket {}", savedAt), savedAt);
        Cloud.Hurry();
        ++savedAt;
        Play(4 * FrameSeconds);
    }
    EXPECT_FALSE(Cloud.UploadFailed());
    const std::size_t hurried = Sent<std::string>("cloud/save", "value").size() - before;
    EXPECT_GE(hurried, 5U);
    EXPECT_LE(hurried, 13U);
    Play(CloudSaveSync::HurriedSpacingSeconds + Moment);
    EXPECT_EQ(StoredSave(), fmt::format("ticket {}", savedAt - 1));
}

TEST_F(CloudSaveSyncTest, RetriesSoonThenLessOftenAndTakesItsOwnLostWriteForNoTakeover) {
    Network.Break("cloud/save", Fault::LoseAnswer);
    Cloud.Queue("first", 1);
    EXPECT_EQ(SecondsUntil("cloud/save"), FrameSeconds);
    // An attempt is three tries of the call, the first at once and the others within 2.5 s.
    Play(Moment);
    EXPECT_TRUE(Cloud.UploadFailed());
    EXPECT_TRUE(Cloud.HasPending());
    std::vector<double> waits;
    for (int attempt = 0; attempt < 6; ++attempt) {
        waits.push_back(std::round(SecondsUntil("cloud/save") + Moment));
        Play(Moment);
    }
    EXPECT_THAT(waits, ElementsAre(5, 10, 20, 40, 80, 120));

    Play(2);
    Cloud.Queue("queued during the failing retry", 2);
    Play(Moment);
    Network.Heal();
    Play(120);
    EXPECT_EQ(StoredSave(), "queued during the failing retry");
    EXPECT_FALSE(Cloud.UploadFailed());
    EXPECT_THAT(Conflicts, ElementsAre());
}

TEST_F(CloudSaveSyncTest, AConflictStopsUploadsAndLeavesTheRememberedLockAlone) {
    Cloud.Queue("mine", 1);
    Play(Moment);
    const std::string ownLock = Cloud.KnownLock();
    WriteFromLaptop();

    for (int minute = 0; minute < 3; ++minute) {
        Cloud.Queue("mine again", 2);
        Play(60);
    }
    EXPECT_THAT(Conflicts, ElementsAre("desk"));
    EXPECT_EQ(StoredSave(), "theirs");
    EXPECT_EQ(Cloud.KnownLock(), ownLock);
    EXPECT_FALSE(Cloud.HasPending());
}

TEST_F(CloudSaveSyncTest, TellsItsOwnCopyByTheInstallAndAnOlderGamesByTheName) {
    const struct {
        const char* Device;
        std::string InstallId;
        bool Here;
    } cases[] = {
        {"desk", Device.Store.Install, true},
        {"laptop", Device.Store.Install, true},
        {"desk", Other.Store.Install, false},
        {"desk", "", true},
        {"laptop", "", false},
    };
    for (const auto& [device, installId, here] : cases) {
        EXPECT_EQ(Cloud.WroteHere({.device = device, .installId = installId, .json = "{}"}), here)
            << device << " " << installId;
    }
}

TEST_F(CloudSaveSyncTest, AFirstUploadNeverLandsOnASaveThatAppearedMeanwhile) {
    EXPECT_FALSE(Server.Await(Cloud.Download()));
    WriteFromLaptop();
    Network.Break("cloud/load");
    Cloud.Queue("blank", 10);
    Play(2 * Moment);

    EXPECT_THAT(Conflicts, ElementsAre(std::nullopt));
    EXPECT_EQ(StoredSave(), "theirs");
}

TEST_F(CloudSaveSyncTest, ThePreviousPlayersSaveNeverGoesUpUnderTheNext) {
    Testing::TestDevice bobs(Server);
    SignUp(Server, bobs, "bob");
    Network.Add({.Operation = "cloud/save", .Trouble = Fault::Hang, .Times = 3});
    Cloud.Queue("alice's, under way", 1);
    Play(1);
    Cloud.Queue("alice's, pending", 2);

    ASSERT_EQ(Server.Await(Account.Switch("bob", Password)), std::nullopt);
    Server.Await(Cloud.Download());
    Play(300);
    EXPECT_FALSE(Server.Await(bobs.Services().Cloud().Load("save")));
}

TEST_F(CloudSaveSyncTest, AFlushIgnoresTheScheduleButNotItsTimeLimit) {
    for (const char* save : {"first", "second"}) {
        Cloud.Queue(save, 1);
        Server.Await(Cloud.Flush(3));
        EXPECT_EQ(StoredSave(), save);
    }
    EXPECT_TRUE(Cloud.Flush(3).IsDone());

    Network.Break("cloud/save", Fault::Hang);
    for (const char* save : {"hangs", "waits behind it"}) {
        const double start = Now();
        Cloud.Queue(save, 2);
        Server.Await(Cloud.Flush(3));
        EXPECT_NEAR(Now() - start, 3, 0.05);
        EXPECT_EQ(Calls("cloud/save"), 3);
    }
}

TEST_F(CloudSaveSyncTest, ADownloadGivesUpAfterTenSeconds) {
    Network.Break("cloud/load", Fault::Hang);
    const double start = Now();
    EXPECT_THAT([&] { Server.Await(Cloud.Download()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("클라우드 세이브 읽기 시간 초과")));
    EXPECT_NEAR(Now() - start, 10, 0.05);
}

TEST_F(CloudSaveSyncTest, AnUnreadableCopyCountsAsNoneAndCanBeReplaced) {
    for (const char* junk : {"not json", "[]", R"({"json":""})", R"({"json":7})"}) {
        Server.Await(Other.Services().Cloud().Save("save", junk, std::nullopt));
        EXPECT_FALSE(Server.Await(Cloud.Download())) << junk;
        Cloud.Queue("good", 1);
        Server.Await(Cloud.Flush(3));
        EXPECT_EQ(StoredSave(), "good") << junk;
    }
}

} // namespace
} // namespace Noruk::Game
