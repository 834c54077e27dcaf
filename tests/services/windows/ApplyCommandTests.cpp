#include "base/Text.h"
#include "services/UpdateRig.h"

namespace Noruk::Testing {
namespace {

// The "powershell.exe" beside the tests only records what it was given.
TEST(ApplyCommand, ReachesPowerShellArgumentByArgumentFromADrivesRoot) {
    UpdateRig rig;
    rig.Options.Executable = Os::ToPath(R"(D:\노루 게임.exe)");
    rig.Check(rig.Manifest());
    ASSERT_TRUE(rig.Updater->Apply(true));

    std::optional<std::string> recorded;
    for (int tries = 0; !recorded && tries < 1200; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        recorded = Os::TryReadFile(rig.Folder / "arguments.txt");
    }
    const auto in = [&](const char* name) { return Os::ToText(rig.Folder / name); };
    EXPECT_THAT(Base::Split(recorded.value(), '\n'),
                testing::ElementsAre("-NoProfile", "-ExecutionPolicy", "Bypass", "-WindowStyle", "Hidden", "-File",
                                     in("apply-update.ps1"), "-ProcessId", std::to_string(Os::ProcessId()), "-Zip",
                                     in("Noruk-1.10.zip"), "-Target", R"(D:\)", "-Exe", R"(D:\노루 게임.exe)", "-Log",
                                     in("apply-update.log"), "-Relaunch"));
}

} // namespace
} // namespace Noruk::Testing
