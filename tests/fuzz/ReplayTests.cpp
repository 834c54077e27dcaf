#include "fuzz/Targets.h"
#include "os/FileSystem.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Noruk::Fuzz {
namespace {

void Replay(const char* folder, void (*target)(std::string_view)) {
    const Testing::LogCapture quiet;
    int cases = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(Testing::SourceFolder() / "tests/fuzz/cases" / folder)) {
        EXPECT_NO_THROW(target(Os::Disk().Read(file.path()))) << Os::ToText(file.path());
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(HostileInput, Saves) {
    Replay("save", Save);
}

TEST(HostileInput, Tables) {
    Replay("table", Table);
}

TEST(HostileInput, Markup) {
    Replay("markup", Markup);
}

TEST(HostileInput, Manifests) {
    Replay("manifest", Manifest);
}

TEST(HostileInput, Tokens) {
    Replay("token", Token);
}

TEST(HostileInput, Answers) {
    Replay("answers", Answers);
}

TEST(HostileInput, Requests) {
    Replay("requests", Requests);
}

TEST(HostileInput, TheWholeGame) {
    for (const char* folder : {"game", "save", "answers"}) {
        Replay(folder, WholeGame);
    }
}

} // namespace
} // namespace Noruk::Fuzz
