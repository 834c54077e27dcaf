#pragma once

#include <string_view>

/// The strips that several drops and cards share.
namespace Noruk::Game::PropSheets {

/// At rest, and rattling.
inline constexpr std::string_view WeaponBox = "Sheets/Props/prop_weapon_box";
inline constexpr std::string_view Egg = "Sheets/Props/prop_egg";
/// A white ring that closes, to be tinted.
inline constexpr std::string_view Seal = "Sheets/Props/fx_box_seal_v2";
/// A white burst, to be tinted.
inline constexpr std::string_view Release = "Sheets/Props/fx_box_release_v2";

inline constexpr float ReleaseFps = 10;
inline constexpr float ReleaseSeconds = 0.4F;

} // namespace Noruk::Game::PropSheets
