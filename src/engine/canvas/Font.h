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

/// The game's font: a main face with Korean, Japanese and Latin letters, and a fallback face for the emoji and symbols
/// that it lacks. Each letter comes from the first face that has it; one that neither has is the main face's box.
/// The files are mapped, not read, so only the letters in use take memory, and the fallback is opened only when a
/// letter needs it. Drawn letters are kept in a cache of bounded size.
class Font {
public:
    /// Letters can be drawn this many times per pixel to the right of the pen.
    static constexpr int PhasesPerPixel = 4;
    static constexpr std::size_t CacheLimitBytes = std::size_t{1} << 20;

    /// Throws when either file is not a font.
    Font(const std::filesystem::path& file, const std::filesystem::path& fallback);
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
