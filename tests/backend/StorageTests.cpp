#include "backend/Frontier.h"
#include "backend/Lottery.h"
#include "backend/StageBoard.h"
#include "base/Calendar.h"
#include "os/FileSystem.h"
#include "os/SecretStore.h"
#include "services/online/SignInFile.h"
#include "support/LogCapture.h"
#include "support/ShippedTable.h"
#include "support/TempFolder.h"
#include "support/TestBackend.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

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

TEST_F(Storage, AFileOfEachEarlierVersionIsUpgradedInPlace) {
    const std::string stagePace =
        "; CREATE TABLE stage_pace (player TEXT PRIMARY KEY, spent_until_ms INTEGER NOT NULL) WITHOUT ROWID";
    const std::string noHolders = "DROP TABLE cloud_holders; ";
    const std::string noSales = "; DROP TABLE ticket_sales";
    const struct {
        int version;
        std::string downgrade;
    } cases[] = {
        {1, noHolders + "ALTER TABLE cloud_items DROP COLUMN writer; DROP TABLE mail_claims" + noSales + stagePace},
        {2, noHolders + "DROP TABLE mail_claims" + noSales + stagePace},
        {3, noHolders + "ALTER TABLE mail_claims DROP COLUMN install" + noSales + stagePace},
        {4, noHolders + "ALTER TABLE mail_claims DROP COLUMN install" + noSales},
        {5, noHolders + "ALTER TABLE mail_claims DROP COLUMN install"},
    };
    for (const auto& [version, downgrade] : cases) {
        File = Folder / fmt::format("v{}.db", version);
        std::optional<std::string> secret;
        std::string lock;
        {
            TestBackend world(OnFile);
            TestDevice device(world);
            world.Service.PostMail(device.SignIn(), {.Title = "gift"});
            lock = world.Await(device.Services().Cloud().Save("save", "kept", ""));
            secret = device.Store.Secret;
            // A losing ticket settled, whose sale only the call log still knows, and one waiting for its draw: the next
            // hour has begun, and the call log keeps an hour.
            const nlohmann::json buy = {{"action", "buy"}, {"number", 2}};
            world.Await(device.Services().Functions().Call("Lottery", buy));
            world.Clock.Advance(Base::SecondsPerHour - 60);
            world.Await(device.Services().Functions().Call("Lottery", buy));
        }
        SQLite::Database(Os::ToText(File), SQLite::OPEN_READWRITE)
            .exec(fmt::format("{}; PRAGMA user_version = {}", downgrade, version));

        TestBackend world(OnFile);
        TestDevice device(world);
        device.Store.Secret = secret;
        device.SignIn();
        EXPECT_EQ(world.Await(device.Services().Cloud().Load("save")).value().Value, "kept") << version;
        EXPECT_NO_THROW(world.Await(device.Services().Cloud().Save("save", "next", lock))) << version;
        const nlohmann::json granted =
            world.Await(device.Services().Functions().Call("ClaimMail", {{"mailId", ""}})).at("granted");
        ASSERT_EQ(granted.size(), 1U) << version;
        EXPECT_EQ(granted[0]["title"], "gift");
        EXPECT_EQ(Query("SELECT count(*) FROM mail_claims"), "1") << version;
        EXPECT_EQ(Query("SELECT count(*) FROM ticket_sales"), "2") << version;
        EXPECT_EQ(Query("PRAGMA user_version"), "6") << version;
        EXPECT_EQ(Query("SELECT count(*) FROM sqlite_schema WHERE name = 'stage_pace'"), "0") << version;
    }
}

TEST_F(Storage, ATicketsSaleIsKeptAsLongAsAMailClaimAndThenForgotten) {
    TestBackend world(OnFile);
    TestDevice device(world);
    device.SignIn();
    const nlohmann::json buy = {{"action", "buy"}, {"number", 2}};
    world.Await(device.Services().Functions().Call("Lottery", buy));
    // Each purchase forgets those that are older than it keeps.
    for (const std::int64_t later : {Backend::Lottery::SaleSeconds, std::int64_t{1}}) {
        world.Clock.Advance(static_cast<double>(later));
        world.Await(device.Services().Functions().Call("Lottery", buy));
        EXPECT_EQ(Query("SELECT count(*) FROM ticket_sales"), "2") << later;
    }
}

TEST_F(Storage, AStageScoreThatAnEarlierServerStoredBeyondTheCapIsLoweredToItWhenTheFileIsOpened) {
    constexpr std::int64_t Year = 365 * Base::SecondsPerDay;
    std::string cheat;
    std::string honest;
    {
        TestBackend world(OnFile);
        TestDevice a(world);
        TestDevice b(world);
        cheat = a.SignIn();
        honest = b.SignIn();
        world.Await(a.Services().Functions().Call("SubmitStage", {{"stage", 1}}));
        world.Await(b.Services().Functions().Call("SubmitStage", {{"stage", 3}}));
    }
    // As a server that held no stage to the frontier stored it: two accounts that are a year old when the file is next
    // opened, one of which only waited.
    SQLite::Database(Os::ToText(File), SQLite::OPEN_READWRITE)
        .exec(fmt::format("UPDATE players SET created_at = {}; UPDATE scores SET score = 8191324 WHERE score = 1",
                          static_cast<std::int64_t>(Engine::ManualClock::DefaultUnixSeconds) - Year));
    const std::string honestRow = Query("SELECT score || ',' || turn FROM scores WHERE score = 3");

    TestBackend world(OnFile);
    TestDevice device(world);
    device.SignIn();
    const auto top = world.Await(device.Services().Boards().GetScores("stage", 3)).Entries;
    ASSERT_EQ(top.size(), 2U);
    EXPECT_EQ(top[0].PlayerId, cheat);
    EXPECT_EQ(top[0].Score, Backend::StageBoard::CapAt(Backend::Frontier::Parse(ShippedTable("Frontier")), Year));
    EXPECT_EQ(top[1].PlayerId, honest);
    EXPECT_EQ(top[1].Score, 3);
    EXPECT_EQ(Query("SELECT score || ',' || turn FROM scores WHERE score = 3"), honestRow);
}

TEST_F(Storage, TheSignInKeepsTheInstallsIdThroughEverySignIn) {
    const Os::Path file = Folder / "sign-in-local";
    Os::WriteSecret(file, "older");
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

TEST_F(Storage, ASignInOfTwoLinesIsLeftOneLineAsOlderGamesReadItKeepingTheInstallsId) {
    const Os::Path file = Folder / "sign-in-local";
    constexpr const char* Id = "0123456789abcdef";
    const struct {
        const char* First;
        std::function<void(Game::SignInFile&)> Use;
        const char* Secret;
    } cases[] = {
        {"Load", [](Game::SignInFile& signIn) { EXPECT_EQ(signIn.Load(), "older"); }, "older"},
        {"InstallId", [Id](Game::SignInFile& signIn) { EXPECT_EQ(signIn.InstallId(), Id); }, "older"},
        {"Save", [](Game::SignInFile& signIn) { signIn.Save("newer"); }, "newer"},
    };
    for (const auto& [first, use, secret] : cases) {
        std::filesystem::remove(Os::WithSuffix(file, "-install"));
        Os::WriteSecret(file, std::string("older\n") + Id);
        Game::SignInFile signIn(Folder.Path(), "");
        use(signIn);
        signIn.SaveProof("alice", "proof");
        EXPECT_EQ(Os::ReadSecret(file), secret) << first << ": one line, as an older game reads it";
        Game::SignInFile again(Folder.Path(), "");
        EXPECT_EQ(again.InstallId(), Id) << first;
        EXPECT_EQ(again.LoadProof("alice"), "proof") << first;
    }
}

TEST_F(Storage, EachBackEndHasASignInOfItsOwn) {
    Game::SignInFile(Folder.Path(), "https://a.example").Save("secret");
    EXPECT_EQ(Game::SignInFile(Folder.Path(), "https://a.example").Load(), "secret");
    EXPECT_FALSE(Game::SignInFile(Folder.Path(), "https://b.example").Load());
    EXPECT_FALSE(Game::SignInFile(Folder.Path(), "").Load());

    std::filesystem::create_directory(Folder / "sign-in-local");
    EXPECT_THROW((void)Game::SignInFile(Folder.Path(), "").Load(), Os::FileError) << "unreadable is not absent";
}

TEST_F(Storage, KeepsAProofForEachUsernameBesideTheSignIn) {
    Game::SignInFile server(Folder.Path(), "https://a.example");
    server.Save("secret");
    server.SaveProof("alice", "proof-a");
    server.SaveProof("bob", "proof-b");
    server.SaveProof("alice", "proof-a2");
    Game::SignInFile again(Folder.Path(), "https://a.example");
    EXPECT_EQ(again.LoadProof("alice"), "proof-a2");
    EXPECT_EQ(again.LoadProof("bob"), "proof-b");
    EXPECT_EQ(again.LoadProof("carol"), std::nullopt);
    EXPECT_EQ(again.Load(), "secret");
    EXPECT_EQ(Game::SignInFile(Folder.Path(), "https://b.example").LoadProof("alice"), std::nullopt);

    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
        if (entry.path().filename().string().ends_with("-install")) {
            Os::Disk().Replace(entry.path(), "[not an object", Os::Access::OwnerOnly);
        }
    }
    EXPECT_EQ(again.LoadProof("alice"), std::nullopt) << "a spoilt file is no proof, and no failure";
    again.SaveProof("alice", "proof-a3");
    EXPECT_EQ(again.LoadProof("alice"), "proof-a3");
}

} // namespace
} // namespace Noruk::Testing
