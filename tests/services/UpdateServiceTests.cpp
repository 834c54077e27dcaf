#include "base/Text.h"
#include "core/L.h"
#include "engine/headless/ScriptedHttp.h"
#include "services/UpdateRig.h"
#include "services/update/ApplyScript.h"

namespace Noruk::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UpdateServiceTest : Testing::UpdateRig, testing::Test {};

TEST_F(UpdateServiceTest, StagesANewerVersionAndDownloadsItOnlyOnce) {
    Check(Manifest());
    EXPECT_THAT(Told, ElementsAre("새 버전 1.10 내려받는 중", "staged 1.10"));
    EXPECT_THAT(FilesLeft(), ElementsAre("Noruk-1.10.zip", "apply-update.ps1"));
    EXPECT_TRUE(Os::TryReadFile(Folder / "Noruk-1.10.zip") == Archive);
    EXPECT_THAT(Os::Disk().Read(Folder / "apply-update.ps1"), testing::StartsWith("\xEF\xBB\xBF#"));

    Check(Manifest());
    EXPECT_THAT(Told, ElementsAre("staged 1.10"));

    Os::Disk().Write(Folder / "Noruk-1.10.zip", std::string(Archive.size(), 'x'));
    Check(Manifest({{"size", nullptr}}));
    EXPECT_THAT(Told, ElementsAre("새 버전 1.10 내려받는 중", "staged 1.10"));
    EXPECT_EQ(Files.Requests().size(), 2U);
}

TEST_F(UpdateServiceTest, AnEqualVersionOnlyClearsAwayAllButTheLogs) {
    std::filesystem::create_directories(Folder / "extract");
    for (const char* name : {"Noruk-1.2.zip", "old.zip.part", "apply-update.LOG", "extract/Noruk.exe"}) {
        Os::Disk().Write(Folder / name, "x");
    }
    Check(Manifest({{"version", "1.2.0"}}));
    EXPECT_THAT(Told, IsEmpty());
    EXPECT_THAT(FilesLeft(), ElementsAre("apply-update.LOG"));
}

TEST_F(UpdateServiceTest, ABadReleaseStagesNothingAndLeavesNothing) {
    constexpr const char* NotFetched = "업데이트 내려받기 실패";
    constexpr const char* NotVerified = "업데이트 파일 확인 실패";
    const struct {
        const char* Key;
        nlohmann::json Value;
        const char* Notice;
        const char* Logged = "";
    } cases[] = {
        {"sha256", std::string(64, '0'), NotVerified},
        {"sha256", nullptr, NotVerified},
        {"size", Archive.size() + 1, NotVerified},
        {"file", Files.Url("/cut.zip"), NotFetched},
        {"file", Files.Url("/gone.zip"), NotFetched},
        {"file", Files.Url("/endless.zip"), NotFetched},
        {"file", "http://example.invalid/game.zip", NotFetched, "HTTPS"},
        {"file", "file:///game.zip", NotFetched, "HTTPS"},
    };
    for (const auto& [key, value, notice, logged] : cases) {
        SCOPED_TRACE(value.dump());
        Log.Clear();
        Check(Manifest({{key, value}}));
        EXPECT_THAT(Told, ElementsAre(testing::_, notice));
        EXPECT_THAT(Log.Lines(Base::Log::Level::Warning), ElementsAre(HasSubstr(logged)));
        EXPECT_THAT(FilesLeft(), IsEmpty());
        EXPECT_FALSE(Updater->Apply(true));
    }
}

TEST_F(UpdateServiceTest, NoVersionLeadsOutOfTheFolder) {
    Check(Manifest({{"version", R"(..\..\x)"}}));
    EXPECT_THAT(FilesLeft(), IsEmpty());
    Check(Manifest({{"version", R"(9./../..\..\x:"y)"}}));
    EXPECT_THAT(FilesLeft(), ElementsAre("Noruk-9._.._.._.._x__y.zip", "apply-update.ps1"));
}

TEST_F(UpdateServiceTest, AManifestThatCannotBeReadTroublesNobody) {
    CheckAt(Files.Url("/gone.zip"));
    EXPECT_TRUE(Log.Has("latest.json을 못 읽었다"));
    Check("a login page");
    EXPECT_TRUE(Log.Has("latest.json 모양이 다르다"));
    EXPECT_THAT(Told, IsEmpty());
}

TEST_F(UpdateServiceTest, ChecksEightSecondsAfterTheStartAndOnlyWithAnAddress) {
    Engine::ScriptedHttp web(Http.Tasks);
    const UpdateService unset(Http.Tasks, web, Options);
    Options.ManifestUrl = "https://example.invalid/latest.json";
    const UpdateService set(Http.Tasks, web, Options);
    for (const std::size_t requests : {0U, 1U, 1U}) {
        Http.Time.Advance(7.9);
        Http.Tasks.Pump();
        EXPECT_EQ(web.Requests().size(), requests);
    }
}

TEST_F(UpdateServiceTest, StartsTheScriptOnceButMayTryAgainAfterAFailure) {
    std::vector<Os::Launch> launches;
    Options.Executable = Root.Path() / "game" / "Noruk.exe";
    Options.StartProcess = [&](const Os::Launch& launch) {
        launches.push_back(launch);
        if (launches.size() == 1) {
            throw std::runtime_error("no PowerShell");
        }
    };
    Check(Manifest());
    EXPECT_FALSE(Updater->Apply(false));
    EXPECT_TRUE(Updater->Apply(true));
    Updater->ApplyOnQuit();

    const auto quoted = [](const Os::Path& path) { return '"' + Os::ToText(path) + '"'; };
    const std::string line = "-NoProfile -ExecutionPolicy Bypass -WindowStyle Hidden -File " +
                             quoted(Folder / "apply-update.ps1") + " -ProcessId " + std::to_string(Os::ProcessId()) +
                             " -Zip " + quoted(Folder / "Noruk-1.10.zip") + " -Target " + quoted(Root.Path() / "game") +
                             " -Exe " + quoted(Options.Executable) + " -Log " + quoted(Folder / "apply-update.log");
    ASSERT_EQ(launches.size(), 2U);
    EXPECT_EQ(launches[0].ArgumentLine, line);
    EXPECT_EQ(launches[1].ArgumentLine, line + " -Relaunch");
    EXPECT_TRUE(launches[1].Hidden);
}

TEST(ApplyScript, TranslatesEveryTextAndLetsNoQuoteEndOne) {
    const auto isHangul = [](char32_t character) { return character >= U'가' && character <= U'힣'; };
    std::string table = "ko,en,ja\n";
    for (const std::string_view line : Base::Split(ApplyScript::Source, '\n')) {
        const auto pieces = Base::Split(line, '\'');
        if (pieces.size() > 1 && std::ranges::any_of(Base::ToUtf32(pieces[1]), isHangul)) {
            table += '"' + std::string(pieces[1]) + "\",it's ‘done’,x\n";
        }
    }
    L::Load(table);
    L::Use(L::English);
    const std::string script = ApplyScript::LocalizedScript();
    L::Reset();

    EXPECT_THAT(script, HasSubstr("$close.Text = 'it''s ‘‘done’’'"));
    EXPECT_THAT(script, HasSubstr("$form.Text = 'Noruk'"));
    EXPECT_TRUE(std::ranges::none_of(Base::ToUtf32(script), isHangul));
}

} // namespace
} // namespace Noruk::Game
