#include "sheets/ShippedArt.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Noruk::Sheets {
namespace {

/// The sheets that the program names in full. A text that ends in "/" is a folder, to be completed from a table.
std::set<std::string> SheetsNamedInCode() {
    constexpr std::string_view Opening = "\"Sheets/";
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "src")) {
        const std::string code = entry.is_regular_file() ? Os::Disk().Read(entry.path()) : "";
        for (const std::string& line : Split(code, '\n')) {
            const std::size_t opening = line.find(Opening);
            if (opening >= line.find("//")) {
                continue;
            }
            const std::size_t start = opening + Opening.size();
            const std::string path = line.substr(start, line.find('"', start) - start);
            if (!path.empty() && !path.ends_with('/') && path.find('{') == std::string::npos) {
                paths.insert(path);
            }
        }
    }
    return paths;
}

TEST_F(ShippedArt, EverySheetThatTheCodeNamesIsDrawn) {
    const std::set<std::string> named = SheetsNamedInCode();
    EXPECT_TRUE(named.contains("Props/prop_tree")) << "the search has lost track of how sheets are named";
    const auto drawn = Art().SheetPaths();
    for (const std::string& path : named) {
        EXPECT_EQ(std::ranges::count(drawn, path), 1) << path;
    }
}

TEST_F(ShippedArt, PropsStandWhereTheViewsExpectTheirBase) {
    ExpectStanding("Props/prop_weapon_box", 4);
    ExpectStanding("Props/chest_ui_closed_v3", 10);
    ExpectStanding("Props/chest_ui_open_v3", 10);
    for (const char* tree : {"Props/prop_tree", "Props/prop_tree_round"}) {
        EXPECT_EQ(Paint(tree).Frames.front().GetMargins().value().Bottom, 0) << tree;
    }
}

TEST_F(ShippedArt, PropsThatAreCutIntoSquaresHaveSquareFrames) {
    for (const char* path : {"Props/prop_egg", "Props/fx_box_seal_v2", "Props/fx_box_release_v2"}) {
        const Picture frame = Paint(path).Frames.front();
        EXPECT_EQ(frame.Width(), frame.Height()) << path;
    }
}

} // namespace
} // namespace Noruk::Sheets
