#pragma once

#include "ui/SheetLibrary.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// The table "Effects": how many frames each strip under "Sheets/Fx/" has.
class EffectSheets {
public:
    /// Far more than a strip of the game has, and few enough that an effect may hold a list of its frames.
    static constexpr int MostFrames = 1000;

    /// The library must outlive the result. A count above `MostFrames` is a format error that names its row.
    [[nodiscard]] static EffectSheets Parse(std::string_view csvText, SheetLibrary& sheets);

    [[nodiscard]] bool Contains(std::string_view id) const { return _frameCounts.contains(id); }

    /// Both throw a missing-key error for an id without a row.
    [[nodiscard]] int FrameCount(std::string_view id) const;
    [[nodiscard]] Sheet Get(std::string_view id) const;

private:
    explicit EffectSheets(SheetLibrary& sheets) : _sheets(&sheets) {}

    SheetLibrary* _sheets;
    std::map<std::string, int, std::less<>> _frameCounts;
};

} // namespace Noruk::Game
