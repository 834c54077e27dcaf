#pragma once

#include "engine/canvas/PixelBox.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Noruk::Engine {

/// Which language's letter forms to use. Both faces have every letter.
enum class FontFace { Korean, Japanese };

/// One letter drawn at one size: coverage from 0 to 255, placed from the pen on the baseline.
struct GlyphMask {
    PixelBox Box;
    std::vector<std::uint8_t> Coverage;
};

/// The game's one font. The file is mapped, not read, so only the letters in use take memory; drawn letters are
/// kept in a cache of bounded size.
class Font {
public:
    /// Letters can be drawn this many times per pixel to the right of the pen.
    static constexpr int PhasesPerPixel = 4;
    static constexpr std::size_t CacheLimitBytes = std::size_t{1} << 20;

    /// Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Call it before any text is shown: labels already drawn keep their letters.
    void SetFace(FontFace face);

    /// How far the pen moves, as a fraction of the font size.
    [[nodiscard]] float Advance(char32_t letter);

    [[nodiscard]] std::shared_ptr<const GlyphMask> Mask(char32_t letter, float pixelSize, int phase);

    [[nodiscard]] std::size_t CachedBytes() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Noruk::Engine
