#include "app/RunningGame.h"
#include "app/Tables.h"
#include "app/online/CloudAccount.h"
#include "app/shell/DesktopShell.h"
#include "engine/headless/HeadlessHost.h"
#include "platform/DesktopWidgetWindow.h"
#include "support/FakeDesktop.h"
#include "support/Folders.h"
#include "support/MemoryFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The driver's pieces end in the order in which their owners declare them. These tests end them so, and then let what
// outlives a piece speak, which the sanitizer build finds out when it reaches a piece that is gone.

namespace Noruk::Game {
namespace {

/// A machine without a server, with the driver's pieces made by hand rather than by `WidgetBootstrap`.
struct Machine {
    Testing::TempFolder Data;
    Testing::MemoryFiles Files;
    Engine::HeadlessHost Host{{.ResourceFolder = Testing::ResourceFolder(),
                               .Info = {.Version = "1.0.0", .SystemLanguage = "ko", .DataFolder = Data.Path()},
                               .Files = &Files,
                               .Draws = false}};
    Testing::FakeDesktop Desktop;
    Surroundings World{.Host = Host,
                       .Desktop = Desktop,
                       .Files = Files,
                       .StartProcess = [](const Os::Launch&) {},
                       .Executable = Data / "game/noruk",
                       .MachineName = "desk",
                       .UpdatesItself = false,
                       .RandomSeed = 1};
    SaveService SaveFile{Data.Path(), [] { return std::int64_t{1'700'000'000}; }, Files};
};

TEST(Wiring, TheAccountAsksNothingOfTheGameOnceItHasGone) {
    Machine machine;
    const DriverHooks hooks{.Persist = [] {},
                            .Notice = [](const std::string&) {},
                            .Tell = [](const std::string&) {},
                            .Quit = [] {},
                            .Relaunch = [] {}};
    CloudAccount account(machine.World, machine.SaveFile, hooks);
    std::optional<RunningGame> game;
    game.emplace(machine.World, DevArguments{}, machine.SaveFile, &account);
    game.reset();

    EXPECT_FALSE(account.Guard.IsTrading());
    EXPECT_FALSE(account.Guard.LastWriteFailed());
}

TEST(Wiring, TheStripHoldsNoViewOnceTheViewsHaveGone) {
    Machine machine;
    const Engine::Resources& resources = machine.Host.GetResources();
    SheetLibrary sheets(machine.Host.GetResources());
    const StageDefinitions definitions = StageDefinitions::Load(TablesOf(resources), sheets);
    const GameSession session({}, TablesOf(resources), PetDef::ParseAll(LoadTable(resources, "Pets")));
    DesktopShell shell(machine.Host, machine.Desktop, 1, 360, 0);
    {
        // Declared after the shell, as in the game.
        Presenter views(shell, sheets, definitions, session, machine.Host.GetClock());
        shell.Attach(views.Stage, views.Panel, "");
    }
    shell.Window()->ResizeFromMenu(2, 480);

    EXPECT_EQ(shell.StageWidth(), 476);
}

} // namespace
} // namespace Noruk::Game
