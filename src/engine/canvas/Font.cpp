#include "engine/canvas/Font.h"

#include "base/Log.h"
#include "base/Text.h"
#include "os/MappedFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Noruk::Engine {

namespace {

constexpr int SubpixelsPerPixel = 64;
/// Animated text is drawn at quarter-pixel sizes, so that its frames share letters.
constexpr int SizeStepsPerPixel = 4;
constexpr float LargestPixelSize = 512;
/// What a cache entry takes beside its pixels.
constexpr std::size_t EntryBytes = 128;

/// The collection's faces begin with these two.
FT_Long IndexOf(FontFace face) {
    return face == FontFace::Japanese ? 0 : 1;
}

/// Thin strokes cover little of a pixel and would look washed out at the interface's small sizes.
std::uint8_t Darken(std::uint8_t coverage) {
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 600);
}

GlyphMask ToMask(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const PixelBox box{0, 0, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    GlyphMask mask{.Box = box.Moved(slot.bitmap_left, -slot.bitmap_top)};
    mask.Coverage.resize(static_cast<std::size_t>(box.Area()));
    for (int y = 0; y < box.Height(); ++y) {
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        std::transform(row, row + box.Width(), mask.Coverage.begin() + y * box.Width(), Darken);
    }
    return mask;
}

/// One face of a mapped file, and the size that it was last set to.
class OpenFace {
public:
    /// Empty when the bytes hold no such face.
    static std::optional<OpenFace> TryOpen(FT_Library library, std::span<const unsigned char> bytes, FT_Long index) {
        FT_Face opened = nullptr;
        if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), index, &opened) != 0) {
            return std::nullopt;
        }
        return OpenFace(opened);
    }

    [[nodiscard]] FT_Long Index() const { return _face->face_index; }

    [[nodiscard]] bool Has(char32_t letter) const { return FT_Get_Char_Index(_face.get(), letter) != 0; }

    [[nodiscard]] float Advance(char32_t letter) const {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), letter), FT_LOAD_NO_SCALE, &advance);
        return static_cast<float>(advance) / static_cast<float>(_face->units_per_EM);
    }

    GlyphMask Render(char32_t letter, int sizeSteps, int phase) {
        if (std::exchange(_sizeSteps, sizeSteps) != sizeSteps) {
            FT_Set_Char_Size(_face.get(), 0, sizeSteps * (SubpixelsPerPixel / SizeStepsPerPixel), 0, 0);
        }
        if (FT_Load_Char(_face.get(), letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        FT_Outline_Translate(&_face->glyph->outline, phase * (SubpixelsPerPixel / Font::PhasesPerPixel), 0);
        return FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_LIGHT) == 0 ? ToMask(*_face->glyph) : GlyphMask{};
    }

private:
    explicit OpenFace(FT_Face face) : _face(face, FT_Done_Face) {}

    std::unique_ptr<FT_FaceRec, FT_Error (*)(FT_Face)> _face;
    int _sizeSteps = 0;
};

/// Without opening a face, which would read its tables.
bool IsFontFile(FT_Library library, std::span<const unsigned char> bytes) {
    FT_Face probe = nullptr;
    const bool isFont = FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), -1, &probe) == 0;
    if (isFont) {
        FT_Done_Face(probe);
    }
    return isFont;
}

} // namespace

struct Font::State {
    using Masks = std::unordered_map<std::uint64_t, std::shared_ptr<const GlyphMask>>;

    State(const Os::Path& path, const Os::Path& fallbackPath) : File(path), FallbackFile(fallbackPath) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            throw std::bad_alloc();
        }
        Library.reset(library);
        if (!IsFontFile(library, FallbackFile.Bytes())) {
            throw std::runtime_error("대체 글꼴을 읽지 못했다");
        }
    }

    /// Control characters are never drawn, so they need no fallback.
    OpenFace& FaceFor(char32_t letter) {
        if (Main->Has(letter) || Base::IsControl(letter)) {
            return *Main;
        }
        OpenFace* fallback = Fallback();
        return fallback != nullptr && fallback->Has(letter) ? *fallback : *Main;
    }

    OpenFace* Fallback() {
        if (!std::exchange(FallbackTried, true)) {
            FallbackFace = OpenFace::TryOpen(Library.get(), FallbackFile.Bytes(), 0);
            if (!FallbackFace) {
                Base::Log::Error("대체 글꼴을 열지 못해 없는 글자는 상자로 그린다");
            }
        }
        return FallbackFace ? &*FallbackFace : nullptr;
    }

    void ForgetMasks() {
        Cache.clear();
        CacheBytes = 0;
    }

    Os::MappedFile File;
    Os::MappedFile FallbackFile;
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> Library{nullptr, FT_Done_FreeType};
    std::optional<OpenFace> Main;
    std::optional<OpenFace> FallbackFace;
    bool FallbackTried = false;
    Masks Cache;
    std::size_t CacheBytes = 0;
};

Font::Font(const std::filesystem::path& file, const std::filesystem::path& fallback)
    : _state(std::make_unique<State>(file, fallback)) {
    SetFace(FontFace::Korean);
}

Font::~Font() = default;

void Font::SetFace(FontFace face) {
    if (_state->Main && _state->Main->Index() == IndexOf(face)) {
        return;
    }
    auto opened = OpenFace::TryOpen(_state->Library.get(), _state->File.Bytes(), IndexOf(face));
    if (!opened) {
        throw std::runtime_error("글꼴을 읽지 못했다");
    }
    _state->Main = std::move(opened);
    _state->ForgetMasks();
}

float Font::Advance(char32_t letter) {
    return _state->FaceFor(letter).Advance(letter);
}

std::shared_ptr<const GlyphMask> Font::Mask(char32_t letter, float pixelSize, int phase) {
    const float size = pixelSize > 1 ? std::min(pixelSize, LargestPixelSize) : 1;
    const auto sizeSteps = static_cast<int>(std::lround(size * SizeStepsPerPixel));
    const std::uint64_t key = std::uint64_t{letter} << 32 | static_cast<unsigned>(sizeSteps * PhasesPerPixel + phase);
    if (const auto found = _state->Cache.find(key); found != _state->Cache.end()) {
        return found->second;
    }

    auto mask = std::make_shared<const GlyphMask>(_state->FaceFor(letter).Render(letter, sizeSteps, phase));
    const std::size_t bytes = mask->Coverage.size() + EntryBytes;
    // Labels hold the letters that they show, so starting afresh costs nothing until one of them changes.
    if (_state->CacheBytes + bytes > CacheLimitBytes) {
        _state->ForgetMasks();
    }
    _state->CacheBytes += bytes;
    _state->Cache.emplace(key, mask);
    return mask;
}

std::size_t Font::CachedBytes() const {
    return _state->CacheBytes;
}

} // namespace Noruk::Engine
