#include "session/WidgetMenu.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Noruk::Game {

/// What the window holds after many partial redraws: frame, stage, panel and the shipped art together.
TEST(WholeGame, LooksAsItDid) {
    const Testing::LogCapture log;
    Testing::TestServer server;
    Testing::TestGame game(&server);
    game.UseRoundBalance({{"idleSecondsPerStack", "0"}, {"monsterBaseHp", "60"}});
    game.HostOptions.Draws = true;
    game.Network().Break(); // Or the chat would announce the first clear, under a name drawn at random.
    game.Launch();

    const auto typeUntil = [&game](const std::function<bool()>& condition) {
        for (int presses = 0; presses < 500 && !condition(); ++presses) {
            game.Type(1);
            game.RunFor(0.25);
        }
        game.RunFor(0.25);
    };
    typeUntil([&] { return game.State().Kills == 1; });
    EXPECT_TRUE(Testing::MatchesReference(game.Host().Screen(), "game/first-kill"));

    typeUntil([&] { return game.State().BestStage == 1; });
    game.RunFor(0.5);
    EXPECT_TRUE(Testing::MatchesReference(game.Host().Screen(), "game/boss-beaten"));

    game.Command(WidgetMenu::StartRaid);
    game.RunFor(4);
    typeUntil([&] { return game.Session().Raid().Attacks() == 5; });
    game.Panel().Open(PanelTab::Upgrade);
    game.RunFor(0.25);
    EXPECT_TRUE(Testing::MatchesReference(game.Host().Screen(), "game/raid-and-panel"));
}

} // namespace Noruk::Game
