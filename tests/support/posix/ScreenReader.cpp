#include "support/posix/ScreenReader.h"

#include "base/Text.h"
#include "engine/canvas/Font.h"
#include "support/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Noruk::Testing {
namespace {

using Engine::GlyphMask;
using Platform::ScreenPoint;

constexpr int SmallestHalfPoints = 16;
constexpr int LargestHalfPoints = 32;

constexpr int FullCoverage = 255;
/// Fainter text, such as a disabled button's, is not read.
constexpr int LeastContrast = 60;
constexpr int CoverageTolerance = 40;

/// The green of the ground, and how far a wholly covered pixel departs from it.
struct Inking {
    int Ground;
    int Contrast;
};

/// One text at one size.
class Lettering {
public:
    Lettering(const Engine::Picture& picture, std::string_view text, float size) : _picture(picture), _size(size) {
        for (const char32_t code : Base::ToUtf32(text)) {
            Letter& letter = _letters.emplace_back(Letter{.Pen = static_cast<int>(std::lround(_width))});
            for (int phase = 0; phase < Engine::Font::PhasesPerPixel; ++phase) {
                letter.Phases.push_back(SharedFont().Mask(code, size, phase));
            }
            _width += SharedFont().Advance(code) * size;
        }
    }

    [[nodiscard]] std::optional<ScreenPoint> Find() const {
        std::optional<ScreenPoint> best;
        for (const auto& first : _letters.front().Phases) {
            const auto [faintest, fullest] = std::ranges::minmax_element(first->Coverage);
            const ScreenPoint ground = PlaceOf(*first, faintest - first->Coverage.begin());
            const ScreenPoint ink = PlaceOf(*first, fullest - first->Coverage.begin());
            for (int y = 0; y < (best ? best->Y : _picture.Height); ++y) {
                for (int x = 0; x < _picture.Width; ++x) {
                    const int green = Green(x + ground.X, y + ground.Y);
                    const int departure = Green(x + ink.X, y + ink.Y) - green;
                    if (std::abs(departure) >= LeastContrast &&
                        IsAt({x, y}, *first, {green, departure * FullCoverage / *fullest})) {
                        best = {x + static_cast<int>(_width / 2), y - static_cast<int>(_size / 3)};
                    }
                }
            }
        }
        return best;
    }

private:
    struct Letter {
        int Pen = 0;
        std::vector<std::shared_ptr<const GlyphMask>> Phases;
    };

    static ScreenPoint PlaceOf(const GlyphMask& mask, std::ptrdiff_t index) {
        const int at = static_cast<int>(index);
        return {mask.Box.Left + at % mask.Box.Width(), mask.Box.Top + at / mask.Box.Width()};
    }

    /// In the middle of a line the text starts between two pixels, so its letters may be rounded either way.
    [[nodiscard]] bool IsAt(ScreenPoint pen, const GlyphMask& first, Inking inking) const {
        return IsDrawn(first, pen, inking) && std::ranges::all_of(_letters, [&](const Letter& letter) {
                   return std::ranges::any_of(letter.Phases, [&](const auto& mask) {
                       return std::ranges::any_of(std::array{0, -1, 1}, [&](int shift) {
                           return IsDrawn(*mask, {pen.X + letter.Pen + shift, pen.Y}, inking);
                       });
                   });
               });
    }

    /// A neighbour may add ink to a letter's outer columns.
    [[nodiscard]] bool IsDrawn(const GlyphMask& mask, ScreenPoint pen, Inking inking) const {
        auto expected = mask.Coverage.begin();
        for (int y = mask.Box.Top; y < mask.Box.Bottom; ++y) {
            for (int x = mask.Box.Left; x < mask.Box.Right; ++x, ++expected) {
                const int found = (Green(pen.X + x, pen.Y + y) - inking.Ground) * FullCoverage / inking.Contrast;
                const bool outer = x == mask.Box.Left || x == mask.Box.Right - 1;
                if (found < *expected - CoverageTolerance || (!outer && found > *expected + CoverageTolerance)) {
                    return false;
                }
            }
        }
        return true;
    }

    [[nodiscard]] int Green(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < _picture.Width && y < _picture.Height;
        return inside ? static_cast<int>(_picture.Pixels[y * _picture.Width + x] >> 8 & 0xFF) : 0;
    }

    const Engine::Picture& _picture;
    float _size;
    float _width = 0;
    std::vector<Letter> _letters;
};

} // namespace

std::optional<ScreenPoint> FindText(const Engine::Picture& picture, std::string_view text) {
    std::optional<ScreenPoint> topmost;
    for (int halfPoints = SmallestHalfPoints; halfPoints <= LargestHalfPoints; ++halfPoints) {
        const auto found = Lettering(picture, text, static_cast<float>(halfPoints) / 2).Find();
        if (found && (!topmost || found->Y < topmost->Y)) {
            topmost = found;
        }
    }
    return topmost;
}

} // namespace Noruk::Testing
