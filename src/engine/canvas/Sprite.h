#pragma once

#include "engine/canvas/Geometry.h"
#include "engine/canvas/Texture.h"

namespace Noruk::Engine {

/// A rectangle of a texture: a small value that keeps its texture alive. The default sprite is empty,
/// tests false, measures 0 × 0 and draws nothing.
class Sprite {
public:
    Sprite() = default;

    /// The whole texture; empty when that is null.
    explicit Sprite(TexturePtr texture);

    /// `area` is in pixels from the texture's lower-left corner, and is cut to the texture's edges.
    Sprite(TexturePtr texture, Rect area);

    explicit operator bool() const { return _texture != nullptr; }

    [[nodiscard]] const TexturePtr& GetTexture() const { return _texture; }
    [[nodiscard]] Rect Area() const { return _area; }
    [[nodiscard]] float Width() const { return _area.Width; }
    [[nodiscard]] float Height() const { return _area.Height; }
    [[nodiscard]] Vec2 Size() const { return _area.Size(); }

    /// The area as fractions of the texture, ready for `RawImage::SetWindow`.
    [[nodiscard]] Rect Window() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    TexturePtr _texture;
    Rect _area;
};

} // namespace Noruk::Engine
