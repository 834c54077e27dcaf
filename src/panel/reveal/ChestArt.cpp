#include "panel/reveal/ChestArt.h"

namespace Noruk::Game {

ChestArt::ChestArt(SheetLibrary& sheets) {
    const Sheet closed = sheets.GetSheet("Sheets/Props/chest_ui_closed_v3");
    const Engine::Sprite open = sheets.GetSingle("Sheets/Props/chest_ui_open_v3");
    Closed = closed[0];
    Strained = closed.Clamped(1);
    Open = open ? open : Closed;
}

} // namespace Noruk::Game
