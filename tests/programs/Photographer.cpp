// Plays the real game headless and writes the stills that scripts/pictures makes the README's pictures from.

#include "base/Format.h"
#include "session/WidgetMenu.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestGame.h"

#include <cstdio>

namespace Noruk::Testing {

namespace {

/// A player some days in, one monster away from a boss.
Game::WidgetSaveData SomeDaysIn() {
    return {.totalStacks = 48'500,
            .idleLevel = 4,
            .dropLevel = 3,
            .attackLevel = 70,
            .moveLevel = 2,
            .critLevel = 8,
            .weaponId = "dragon_blade",
            .weaponBoxes = 60,
            .petId = "Penguin",
            .petCopies =
                {{"Bird", 2}, {"Dinosaur", 1}, {"Dog", 3}, {"Ghost", 1}, {"Penguin", 2}, {"Rabbit", 4}, {"Slime", 1}},
            .battlePetId = "mushroom",
            .battlePets = {{"mushroom", 1}},
            .job = "knight",
            .jobs = {{"knight", 204, 0}, {"ranger", 38, 0}, {"witch", 27, 0}},
            .stepsToMonster = 4,
            .stage = 23,
            .bestStage = 22,
            .fieldKills = 9};
}

void Begin(TestGame& game) {
    Game::WidgetSaveData save = SomeDaysIn();
    save.weaponCopies = {{save.weaponId, 1}};
    game.PutSave(save);
    game.Launch({"-lang", "en", "-scale", "2"});
    game.RunFor(10);
}

void Shoot(TestGame& game, const Os::Path& folder, std::string_view kind, int number) {
    WritePng(game.Host().GetCanvas().Snapshot(), folder / Base::Format("{0}-{1:0000}.png", kind, number));
}

void FilmTheStrip(const Os::Path& folder) {
    constexpr int FramesPerSecond = 20;
    constexpr int FramesPerPress = 4;
    constexpr int MostFrames = 30 * FramesPerSecond;

    TestGame game;
    Begin(game);
    const int stage = game.State().Stage;
    for (int frame = 0; frame < MostFrames && (game.State().Stage == stage || game.Stage().IsResolvingBoss());
         ++frame) {
        game.Desktop().TypeKeys(frame % FramesPerPress == 0 && game.State().Stage == stage ? 1 : 0);
        game.Step(1.0 / FramesPerSecond);
        Shoot(game, folder, "strip", frame);
    }
}

void PhotographThePanel(const Os::Path& folder) {
    TestGame game;
    Begin(game);
    game.Command(Game::WidgetMenu::OpenAllBoxes);
    int number = 0;
    for (const auto tab : {Game::PanelTab::Weapon, Game::PanelTab::Upgrade, Game::PanelTab::Pet}) {
        game.Panel().Open(tab);
        game.Type(3);
        game.RunFor(5);
        Shoot(game, folder, "panel", number++);
    }
}

} // namespace

} // namespace Noruk::Testing

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: photographer <folder>\n", stderr);
        return 2;
    }
    const Noruk::Testing::LogCapture quiet;
    Noruk::Testing::FilmTheStrip(argv[1]);
    Noruk::Testing::PhotographThePanel(argv[1]);
}
