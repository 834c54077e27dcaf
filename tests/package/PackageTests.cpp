#include "base/Format.h"
#include "base/Text.h"
#include "core/UpdateManifest.h"
#include "os/Crypto.h"
#include "os/FileSystem.h"
#include "support/Folders.h"
#include "support/LoopbackServer.h"
#include "support/posix/DesktopPlayer.h"
#include "support/posix/ServerProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Noruk::Testing {
namespace {

namespace fs = std::filesystem;
using testing::_;
using testing::EndsWith;
using testing::HasSubstr;

/// How a program under Wine spells a Linux path.
std::string OnDriveZ(const fs::path& path) {
    return "Z:" + Base::ReplaceAll(path.string(), "/", "\\");
}

/// ASCII as a Windows resource holds it.
std::string Widened(std::string_view text) {
    std::string wide;
    for (const char character : text) {
        wide += {character, '\0'};
    }
    return wide;
}

/// The release that scripts/package has made, unpacked as a player would.
class Package : public testing::Test {
protected:
    void SetUp() override {
        ChildProcess unzip({"unzip", "-q", archive, "-d", game.parent_path()});
        ASSERT_EQ(unzip.WaitForExit(), 0) << unzip.Output();
    }

    const fs::path published = SourceFolder() / "build/package";
    const Core::UpdateManifest manifest =
        Core::UpdateManifest::Parse(Os::Disk().Read(published / "latest.json")).value();
    const fs::path archive = published / ("Noruk-" + manifest.Version + ".zip");
    const std::string archiveBytes = Os::Disk().Read(archive);
    const TempFolder disk;
    const fs::path game = disk / "내 게임/Noruk";
};

TEST_F(Package, HoldsWhatItsManifestAnnouncesAndNothingElse) {
    EXPECT_EQ(manifest.Size, std::ssize(archiveBytes));
    EXPECT_EQ(manifest.Sha256, Os::Sha256Hex(archiveBytes));

    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(game), {}),
                testing::UnorderedElementsAre(game / "Noruk.exe", game / "Resources", game / "Licenses"));
    EXPECT_THAT(Os::Disk().Read(game / "Licenses/NotoSansCJK.txt"), HasSubstr("SIL OPEN FONT LICENSE"));
    EXPECT_THAT(Os::Disk().Read(game / "Licenses/Symbola.txt"), HasSubstr("packaged and redistributed"));
    EXPECT_TRUE(fs::exists(game / "Resources/Fonts/Symbola_hint.ttf"));
    EXPECT_TRUE(fs::exists(game / "Licenses/SDL2.txt"));

    const std::string program = Os::Disk().Read(game / "Noruk.exe");
    EXPECT_TRUE(
        Base::Contains(program, Widened(Base::Format("ProductVersion{0}{1}", std::string(1, '\0'), manifest.Version))));
    EXPECT_TRUE(Base::Contains(program, "PerMonitorV2, PerMonitor")) << "the icon must not displace the manifest";

    // An update skips a file whose size and time are those of the installed one.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
        const auto age = fs::last_write_time(archive) - entry.last_write_time();
        EXPECT_TRUE(entry.is_directory() || age < std::chrono::minutes(5)) << entry;
    }
}

TEST_F(Package, PlaysFindsANewerVersionAndHandsOverToTheScript) {
    const LoopbackServer files({{"/next.zip", LoopbackServer::Answer(200, archiveBytes)}});
    const nlohmann::json next{
        {"version", "9999"}, {"file", files.Url("/next.zip")}, {"size", manifest.Size}, {"sha256", manifest.Sha256}};
    const LoopbackServer news({{"/latest.json", LoopbackServer::Answer(200, next.dump())}});
    const ServerProcess server(disk / "server");
    // Windows looks for a program beside its caller first.
    fs::copy(NestedDesktop::ProgramFile("tests/powershell"), game);

    DesktopPlayer player;
    player.Program = game / "Noruk";
    player.Variables = {"NORUK_SERVER_URL=" + server.Address(), "NORUK_UPDATE_URL=" + news.Url("/latest.json")};
    player.Launch();
    player.TypeInTheOtherProgram("hello");
    player.Await(player.HasLogged("9999 준비됨"), "the update");
    player.OpenPanel();
    player.Click({"설정"}, player.Sees("투명도"));
    player.Click({"새 버전 적용"}, player.HasLogged("적용 스크립트 시작"));
    EXPECT_EQ(player.Process().WaitForExit(), 0);
    EXPECT_GE(player.SaveOnDisk().totalStacks, 5);
    EXPECT_THAT(player.Log(), testing::Not(testing::ContainsRegex(":[0-9][0-9] [WE] ")));

    const fs::path update = player.Desktop.DataFolder() / "update";
    player.Await([&] { return fs::exists(update / "arguments.txt"); }, "PowerShell");
    const std::string arguments = Os::Disk().Read(update / "arguments.txt");
    const auto staged = [](const std::string& name) { return EndsWith(R"(\AppData\Local\Noruk\update\)" + name); };
    EXPECT_THAT(Base::Split(arguments, '\n'),
                testing::ElementsAre("-NoProfile", "-ExecutionPolicy", "Bypass", "-WindowStyle", "Hidden", //
                                     "-File", staged("apply-update.ps1"), "-ProcessId", _,                 //
                                     "-Zip", staged("Noruk-9999.zip"), "-Target", OnDriveZ(game),          //
                                     "-Exe", OnDriveZ(game / "Noruk.exe"), "-Log", staged("apply-update.log"),
                                     "-Relaunch"));
    EXPECT_TRUE(fs::exists(update / "apply-update.ps1"));
    EXPECT_EQ(fs::file_size(update / "Noruk-9999.zip"), archiveBytes.size());
}

} // namespace
} // namespace Noruk::Testing
