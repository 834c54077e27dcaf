#include "fuzz/targets/AnswerLines.h"
#include "session/WidgetMenu.h"
#include "support/ShippedTable.h"
#include "support/TestGame.h"

namespace Noruk::Fuzz {

void WholeGame(std::string_view input) {
    using namespace Game::WidgetMenu;
    const Testing::LogCapture log;
    Testing::TestServer server;
    Testing::TestGame game(&server);
    // Catching up on a whole night would take most of the time.
    game.Tables["Balance"] = Testing::ShippedTable("Balance") + "\nofflineMaxHours,0.01\n";
    if (input.starts_with('{')) {
        game.Files.Contents[game.Data / "save.json"] = TakeUntil('\n', input);
    }
    AnswerWith(input, game.Network());
    game.Launch();
    Require(game.IsRunning(), "the game starts");

    const auto play = [&game](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Desktop().TypeKeys(2);
            game.Step(0.5);
        }
    };
    play(8);
    for (int tab = 0; tab < Game::PanelTabCount; ++tab) {
        game.Panel().Open(static_cast<Game::PanelTab>(tab));
        play(3);
    }
    game.Panel().OpenSpec();
    game.Panel().MailClaimRequested.Raise("");
    game.Panel().LotteryBuyRequested.Raise(7);
    play(3);
    for (const int command : {UpgradeIdle, UpgradeAttack, RollPet, StageUp10, StageTop, OpenBox, StartRaid}) {
        game.Command(command);
        play(1);
    }
    (void)game.Host().GetCanvas().Snapshot();

    game.Quit();
    RequireNothingEscaped(log);
    (void)game.SaveOnDisk();
}

} // namespace Noruk::Fuzz
