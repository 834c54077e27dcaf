#pragma once

#include "sheets/Painter.h"

namespace Noruk::Sheets {

/// One art pixel is this many pixels on the stage, everywhere.
inline constexpr int ImageScale = 2;

/// A finished strip, still in art pixels.
struct Sheet {
    std::string Path;
    /// At least one, all of one size.
    std::vector<Picture> Frames;
    /// For a weapon skin's sheet: "skinId,kind", and the weapon in each frame.
    std::string PoseKey;
    std::vector<WeaponLine> Poses;
    /// Image pixels to an art pixel in its file. Less than `ImageScale` when a table has the stage enlarge it.
    int StoredScale = ImageScale;
};

[[nodiscard]] Sheet PaintSheet(const Library& library, const std::string& path);

/// The text of the table "WeaponSkinPoses".
[[nodiscard]] std::string PoseTable(const std::vector<Sheet>& sheets);

/// One line with the frame size and count and the least margins of any frame, in image pixels.
[[nodiscard]] std::string Measure(const Sheet& sheet);

} // namespace Noruk::Sheets
