#pragma once

#include <cstdint>

/// What the probe and its tests agree on. The probe is the smallest program that uses the desktop as the game does:
/// a strip with a row of buttons, which logs what it sees as "name: value". A right click opens its panel, a click
/// elsewhere closes it, and the wheel fades it. The keyboard button takes the keyboard for typing, and Escape gives it
/// back.
namespace Noruk::Testing::Probe {

inline constexpr std::uint32_t StripColor = 0x0000FF;
inline constexpr std::uint32_t PanelColor = 0x00FF00;

/// A square in the top-right corner of the canvas, which shows that the drawing follows the window.
inline constexpr std::uint32_t MarkColor = 0xFF0000;
inline constexpr int MarkSize = 20;

/// Squares along the bottom of the strip, from the left.
enum class Button { AskName, AskPassword, Keyboard, Topmost, Menu, Count };
inline constexpr int ButtonSize = 40;

inline constexpr int NameLength = 5;

} // namespace Noruk::Testing::Probe
