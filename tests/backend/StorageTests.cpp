#include "os/FileSystem.h"
#include "services/online/SignInFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Noruk::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Storage : testing::Test {
    std::string Query(const char* sql) {
        return SQLite::Database(Os::ToText(File), SQLite::OPEN_READWRITE).execAndGet(sql).getString();
    }

    TempFolder Folder;
    Os::Path File = Folder / "online.db";
    std::function<void(Backend::Options&)> OnFile = [this](Backend::Options& options) {
        options.File = File;
        options.Passwords = {};
    };
};

TEST_F(Storage, KeepsPlayersAndTheSigningKeyButNoSecretInTheClear) {
    std::optional<std::string> secret;
    std::string player;
    std::string token;
    {
        TestBackend world(OnFile);
        TestDevice device(world);
        player = device.SignIn();
        world.Await(device.Services().Authentication().AddUsernamePassword("alice", "Tr0ub4dor&3"));
        secret = device.Store.Secret;
        token = device.Services().Authentication().AccessToken();
    }
    const std::string contents = Os::Disk().Read(File);
    EXPECT_THAT(contents, HasSubstr("$argon2id$v=19$m=19456,t=2,"));
    for (const std::string& hidden : {std::string("Tr0ub4dor&3"), secret.value(), token}) {
        EXPECT_THAT(contents, Not(HasSubstr(hidden)));
    }

    TestBackend world(OnFile);
    TestDevice device(world);
    device.Store.Secret = secret;
    EXPECT_EQ(device.SignIn(), player);
    EXPECT_EQ(world.Await(device.Network.Send({.Operation = "player/info", .Token = token})).Status, 200);
}

TEST_F(Storage, AReportIsStoredBesideTheLineAsItWasSent) {
    TestBackend world(OnFile);
    TestDevice device(world);
    const std::string player = device.SignIn();
    world.Await(device.Services().Chat().Send("noruk-lobby", "good morning"));
    const nlohmann::json report = {
        {"reportedPlayerId", player}, {"reportedName", ""}, {"text", "rude"}, {"messageId", "1"}};
    world.Await(device.Services().Functions().Call("ReportChat", report));
    EXPECT_EQ(Query("SELECT reporter || text || line_on_record FROM chat_reports"), player + "rudegood morning");
}

TEST_F(Storage, ABlockListKeepsItsNewestFewAndIsWrittenOnlyWhenItChanged) {
    TestBackend world(OnFile);
    TestDevice device(world);
    const std::string player = device.SignIn();
    std::vector<std::string> muted;
    for (int i = 0; i < 5000; ++i) {
        muted.push_back(fmt::format("muted{}", i));
    }
    world.Await(device.Services().Chat().LogIn(muted));
    EXPECT_EQ(Query("SELECT count(*) || min(blocked) || max(blocked) FROM chat_blocks"), "500muted4500muted4999");

    SQLite::Database reader(Os::ToText(File), SQLite::OPEN_READONLY);
    const auto version = [&reader] { return reader.execAndGet("PRAGMA data_version").getInt(); };
    const int before = version();
    world.Await(device.Services().Chat().LogIn(muted));
    EXPECT_EQ(version(), before);
    muted.emplace_back("muted5000");
    world.Await(device.Services().Chat().LogIn(muted));
    EXPECT_NE(version(), before);
    EXPECT_EQ(Query("SELECT min(blocked) FROM chat_blocks"), "muted4501");
}

TEST_F(Storage, AFailedCallUndoesItselfAndALostTransactionIsAcknowledgedToNobody) {
    const LogCapture log;
    TestBackend world(OnFile);
    TestDevice device(world);
    device.SignIn();
    SQLite::Database(Os::ToText(File), SQLite::OPEN_READWRITE).exec(R"(
        CREATE TRIGGER a AFTER INSERT ON calls WHEN new.id = 'fail' BEGIN SELECT raise(ABORT, 'bad sector'); END;
        CREATE TRIGGER b AFTER INSERT ON calls WHEN new.id = 'lose' BEGIN SELECT raise(ROLLBACK, 'disk full'); END)");

    const auto batch = [&](const std::vector<std::string>& ids) {
        std::vector<int> statuses;
        for (const std::string& id : ids) {
            const nlohmann::json item = {{"key", id}, {"value", ""}};
            world.Service.Handle({"cloud/save", item.dump(), device.Services().Authentication().AccessToken(), id},
                                 [&statuses](const Backend::Answer& answer) { statuses.push_back(answer.Status); });
        }
        EXPECT_TRUE(statuses.empty()) << "no answer before the commit";
        world.Service.Flush();
        return statuses;
    };
    EXPECT_EQ(batch({"a", "fail"}), std::vector({200, 503}));
    EXPECT_EQ(batch({"b", "lose", "c"}), std::vector({503, 503, 200}));
    EXPECT_EQ(Query("SELECT group_concat(key) FROM cloud_items"), "a,c");
}

TEST_F(Storage, AFileOfTheFirstVersionIsUpgradedInPlace) {
    std::optional<std::string> secret;
    std::string lock;
    {
        TestBackend world(OnFile);
        TestDevice device(world);
        device.SignIn();
        lock = world.Await(device.Services().Cloud().Save("save", "kept", ""));
        secret = device.Store.Secret;
    }
    SQLite::Database(Os::ToText(File), SQLite::OPEN_READWRITE)
        .exec("ALTER TABLE cloud_items DROP COLUMN writer; PRAGMA user_version = 1");

    TestBackend world(OnFile);
    TestDevice device(world);
    device.Store.Secret = secret;
    device.SignIn();
    EXPECT_EQ(world.Await(device.Services().Cloud().Load("save")).value().Value, "kept");
    EXPECT_NO_THROW(world.Await(device.Services().Cloud().Save("save", "next", lock)));
    EXPECT_EQ(Query("PRAGMA user_version"), "2");
}

TEST_F(Storage, TheSignInKeepsTheInstallsIdThroughEverySignIn) {
    const Os::Path file = Folder / "sign-in-local";
    Os::Disk().Replace(file, "older", Os::Access::OwnerOnly);
    std::string id;
    {
        Game::SignInFile signIn(Folder.Path(), "");
        EXPECT_EQ(signIn.Load(), "older");
        id = signIn.InstallId();
        EXPECT_EQ(id.size(), 16U);
        EXPECT_EQ(signIn.Load(), "older");
    }
    Game::SignInFile(Folder.Path(), "").Save("newer");
    Game::SignInFile signIn(Folder.Path(), "");
    EXPECT_EQ(signIn.Load(), "newer");
    EXPECT_EQ(signIn.InstallId(), id);
    EXPECT_NE(Game::SignInFile(Folder.Path(), "https://a.example").InstallId(), id);
}

TEST_F(Storage, EachBackEndHasASignInOfItsOwn) {
    Game::SignInFile(Folder.Path(), "https://a.example").Save("secret");
    EXPECT_EQ(Game::SignInFile(Folder.Path(), "https://a.example").Load(), "secret");
    EXPECT_FALSE(Game::SignInFile(Folder.Path(), "https://b.example").Load());
    EXPECT_FALSE(Game::SignInFile(Folder.Path(), "").Load());

    std::filesystem::create_directory(Folder / "sign-in-local");
    EXPECT_THROW((void)Game::SignInFile(Folder.Path(), "").Load(), Os::FileError) << "unreadable is not absent";
}

} // namespace
} // namespace Noruk::Testing
