#pragma once

namespace Noruk::Game {

/// What the settings card can ask of the window and the program.
enum class WindowSetting { ScaleDown, ScaleUp, LengthDown, LengthUp, Snap, Topmost, Quit, ApplyUpdate };

} // namespace Noruk::Game
