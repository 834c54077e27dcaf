#pragma once

/// The stage's fixed points, in pixels from its lower-left corner.
namespace Noruk::Game::StageLayout {

inline constexpr float GroundY = 16;
inline constexpr float HeroX = 72;
/// The middle of the monster that the hero stands before.
inline constexpr float ContactX = HeroX + 56;
/// The road that one step covers.
inline constexpr double StepPixels = 28;

/// The band along the top that overlays leave free.
inline constexpr float HudHeight = 18;
inline constexpr float HudPadding = 4;

} // namespace Noruk::Game::StageLayout
