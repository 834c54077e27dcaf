#include "os/Crypto.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Noruk::Game {

namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* ManifestUrl = "https://releases.test/latest.json";
constexpr const char* ArchiveUrl = "https://releases.test/game.zip";
constexpr const char* Archive = "the new game";

/// Version 1.0.0 of the game, looking at its settings.
struct Update : testing::Test {
    void LaunchWhenTheLatestIs(const std::string& version, std::vector<std::string> arguments = {}) {
        const nlohmann::json manifest{{"version", version}, {"file", ArchiveUrl}, {"sha256", Os::Sha256Hex(Archive)}};
        Game.HostOptions.Environment["NORUK_UPDATE_URL"] = ManifestUrl;
        Game.Launches.clear();
        Game.Launch(std::move(arguments));
        Game.Host().GetHttp().SetAnswer(ManifestUrl, {.Body = manifest.dump()});
        Game.Host().GetHttp().SetAnswer(ArchiveUrl, {.Body = Archive, .Seconds = 2});
        Game.RightClick();
        Game.Click("Settings");
    }

    Testing::LogCapture Log;
    Testing::TestServer Server;
    Testing::TestGame Game{&Server};
};

} // namespace

TEST_F(Update, ANewerVersionIsOfferedAndAppliedOnceHoweverTheRunEnds) {
    const struct {
        std::string version;
        std::vector<std::string_view> clicks;
        bool relaunches;
    } cases[] = {{"1.1", {"Update"}, true}, {"1.2", {"Quit", "Confirm"}, false}, {"1.3", {"Langja"}, true}};
    for (const auto& [version, clicks, relaunches] : cases) {
        SCOPED_TRACE(version);
        LaunchWhenTheLatestIs(version);
        EXPECT_TRUE(Game.SoonShows("새 버전 " + version + " 내려받는 중", 10));
        EXPECT_FALSE(Game.Has("Update"));
        EXPECT_TRUE(Game.SoonShows("새 버전 " + version + "  설정에서 적용"));
        EXPECT_TRUE(Game.Has("Update"));

        for (const std::string_view button : clicks) {
            Game.Click(button);
        }
        EXPECT_FALSE(Game.IsRunning());
        EXPECT_EQ(Game.SaveOnDisk().totalStacks, Game.Session().Save().totalStacks);
        ASSERT_EQ(Game.Launches.size(), 1U) << "the script starts the game, if anybody does";
        const Os::Launch& script = Game.Launches[0];
        EXPECT_EQ(script.Program, "powershell.exe");
        EXPECT_THAT(script.ArgumentLine, HasSubstr(version + ".zip"));
        EXPECT_EQ(script.ArgumentLine.ends_with(" -Relaunch"), relaunches);
    }
}

TEST_F(Update, NothingIsOfferedForTheSameVersionOrInTestMode) {
    for (const auto& [version, presses] : {std::pair("1.0", "0"), std::pair("2.0", "1")}) {
        LaunchWhenTheLatestIs(version, {"-autopress", presses});
        Game.RunFor(15);
        EXPECT_FALSE(Game.Has("Update")) << version;
        Game.Quit();
        EXPECT_TRUE(Game.Launches.empty()) << version;
    }
}

TEST_F(Update, TheGameGoesOnWhenTheScriptCannotBeStarted) {
    LaunchWhenTheLatestIs("2.0");
    ASSERT_TRUE(Game.SoonShows("설정에서 적용", 15));
    Game.CanStartPrograms = false;
    Game.Click("Update");
    EXPECT_TRUE(Game.Shows("업데이트 적용 실패"));
    EXPECT_TRUE(Game.IsRunning());

    Game.Click("Langen");
    EXPECT_FALSE(Game.IsRunning());
    EXPECT_TRUE(Log.Has("다시 띄우지 못했다 — 직접 다시 켜야 한다"));
}

TEST_F(Update, ARunThatIsAlreadyEndingStartsNoSecondProgram) {
    LaunchWhenTheLatestIs("2.0");
    Game.RunFor(1);
    Game.Desktop().Window.Answers = {"carol", "Secret-123", "Secret-123"};
    Game.ClickThrough({"TabRank", "ModeAccount", "SignUp", "Settings"});
    ASSERT_TRUE(Game.SoonShows("설정에서 적용", 15));

    Game.Network().Break("cloud/save", Testing::TestNetwork::Fault::Hang); // The flush keeps the window up.
    Game.ClickThrough({"Update", "Langen"});
    ASSERT_TRUE(Game.RunUntil([&] { return !Game.IsRunning(); }));
    ASSERT_EQ(Game.Launches.size(), 1U) << "the old program would hold the files that the script replaces";
    EXPECT_THAT(Game.Launches[0].ArgumentLine, EndsWith(" -Relaunch"));
}

} // namespace Noruk::Game
