#pragma once

#include "sheets/Arguments.h"
#include "sheets/Picture.h"

namespace Noruk::Sheets {

/// Colours by one-character key. Keys that a palette lacks come from its fallback, which must outlive it.
class Palette {
public:
    static constexpr char InkKey = 'K';

    Palette(const Statement& definition, const Palette* fallback);

    /// The palette's own colour for the key, without the fallback.
    [[nodiscard]] std::optional<Pixel> FindOwn(char key) const;
    [[nodiscard]] Pixel Get(char key, const Statement& asker) const;

private:
    std::map<char, Color> _colors;
    const Palette* _fallback;
};

} // namespace Noruk::Sheets
