#pragma once

#include "sheets/Image.h"

namespace Noruk::Sheets {

struct ContactOptions {
    /// Times the size in the game.
    int Zoom = 4;
    int Width = 1600;
    bool Names = true;
    bool FirstFrameOnly = false;
    bool Silhouettes = false;
};

/// The sheets laid out on the stage's paper, to be judged by eye. When zoomed, each is followed by its first frame at
/// the size in the game.
[[nodiscard]] Image MakeContactSheet(const std::vector<Sheet>& sheets, const ContactOptions& options);

} // namespace Noruk::Sheets
