#include "engine/canvas/Font.h"

#include "os/MappedFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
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

} // namespace

struct Font::State {
    using Masks = std::unordered_map<std::uint64_t, std::shared_ptr<const GlyphMask>>;

    explicit State(const Os::Path& path) : File(path) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            throw std::bad_alloc();
        }
        Library.reset(library);
    }

    GlyphMask Render(char32_t letter, int sizeSteps, int phase) {
        if (std::exchange(SizeSteps, sizeSteps) != sizeSteps) {
            FT_Set_Char_Size(Face.get(), 0, sizeSteps * (SubpixelsPerPixel / SizeStepsPerPixel), 0, 0);
        }
        if (FT_Load_Char(Face.get(), letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        FT_Outline_Translate(&Face->glyph->outline, phase * (SubpixelsPerPixel / PhasesPerPixel), 0);
        return FT_Render_Glyph(Face->glyph, FT_RENDER_MODE_LIGHT) == 0 ? ToMask(*Face->glyph) : GlyphMask{};
    }

    void ForgetMasks() {
        Cache.clear();
        CacheBytes = 0;
    }

    Os::MappedFile File;
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> Library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec, FT_Error (*)(FT_Face)> Face{nullptr, FT_Done_Face};
    int SizeSteps = 0;
    Masks Cache;
    std::size_t CacheBytes = 0;
};

Font::Font(const std::filesystem::path& file) : _state(std::make_unique<State>(file)) {
    SetFace(FontFace::Korean);
}

Font::~Font() = default;

void Font::SetFace(FontFace face) {
    if (_state->Face && _state->Face->face_index == IndexOf(face)) {
        return;
    }
    const auto bytes = _state->File.Bytes();
    FT_Face opened = nullptr;
    if (FT_New_Memory_Face(_state->Library.get(), bytes.data(), static_cast<FT_Long>(bytes.size()), IndexOf(face),
                           &opened) != 0) {
        throw std::runtime_error("글꼴을 읽지 못했다");
    }
    _state->Face.reset(opened);
    _state->SizeSteps = 0;
    _state->ForgetMasks();
}

float Font::Advance(char32_t letter) {
    FT_Face face = _state->Face.get();
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

std::shared_ptr<const GlyphMask> Font::Mask(char32_t letter, float pixelSize, int phase) {
    const float size = pixelSize > 1 ? std::min(pixelSize, LargestPixelSize) : 1;
    const auto sizeSteps = static_cast<int>(std::lround(size * SizeStepsPerPixel));
    const std::uint64_t key = std::uint64_t{letter} << 32 | static_cast<unsigned>(sizeSteps * PhasesPerPixel + phase);
    if (const auto found = _state->Cache.find(key); found != _state->Cache.end()) {
        return found->second;
    }

    auto mask = std::make_shared<const GlyphMask>(_state->Render(letter, sizeSteps, phase));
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
