#include "engine/Preferences.h"
#include "engine/Resources.h"

#include "support/FaultyFiles.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace Noruk::Engine {
namespace {

TEST(Preferences, KeepWhatWasSavedAndSurviveAFailedWrite) {
    const Testing::LogCapture log;
    const Testing::TempFolder folder;
    const Os::Path file = folder / "preferences.json";
    Testing::FaultyFiles disk;
    Preferences preferences(file, disk);
    preferences.SetString("text", "한 \"줄\"\n");
    preferences.SetString("number", "-3");
    ASSERT_TRUE(preferences.Save());

    disk.Fails = [](const Os::Path&) { return true; };
    preferences.Remove("number");
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetString("number"), "-3");

    disk.Fails = nullptr;
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetString("number", "9"), "9");
    EXPECT_EQ(Preferences(file).GetString("text"), "한 \"줄\"\n");
}

TEST(Preferences, StartEmptyFromABrokenFile) {
    const Testing::LogCapture log;
    const Testing::TempFolder folder;
    for (const char* text : {"", "{\"a\":", "[1]", "{\"a\":\"x\",\"b\":{}}"}) {
        Os::Disk().Write(folder / "p.json", text);
        EXPECT_FALSE(Preferences(folder / "p.json").Has("a")) << text;
    }
}

TEST(ResourceFolder, FindsTextsAndPicturesOnlyInsideItself) {
    const Testing::TempFolder folder;
    Picture picture(2, 1);
    picture.Pixels = {0x112233, 0x445566};
    Testing::WritePng(picture, folder / "in/그림.png");
    const std::string png = Os::Disk().Read(folder / "in/그림.png");
    Os::Disk().Write(folder / "in/cut.png", png.substr(0, png.size() / 2));
    Os::Disk().Write(folder / "in/Table.csv", "\xEF\xBB\xBFid");
    Os::Disk().Write(folder / "in/Words.txt", "");
    Os::Disk().Write(folder / "secret.txt", "x");

    const ResourceFolder resources(folder / "in");
    EXPECT_EQ(resources.LoadText("Table"), "id");
    EXPECT_EQ(resources.LoadText("Words"), "");
    EXPECT_EQ(resources.LoadTexture("그림")->Pixels()[1], 0xFF445566U);
    EXPECT_EQ(resources.LoadTexture("cut"), nullptr);
    for (const std::string& path : {std::string("None"), std::string("../secret"), Os::ToText(folder / "secret")}) {
        EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
    }
}

} // namespace
} // namespace Noruk::Engine
