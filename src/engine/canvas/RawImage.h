#pragma once

#include "engine/canvas/Texture.h"
#include "engine/canvas/Visual.h"

namespace Noruk::Engine {

/// Shows a window onto a texture, point-sampled and tinted; nothing without a texture.
class RawImage final : public Visual {
public:
    RawImage(Node& parent, std::string name, TexturePtr texture = nullptr)
        : Visual(parent, std::move(name), Colors::White), _texture(std::move(texture)) {}

    void SetTexture(const TexturePtr& texture) { Change(_texture, texture); }
    /// In fractions of the texture from its lower-left corner. A negative width or height flips the picture;
    /// where the window reaches past the texture, the texture repeats.
    void SetWindow(const Rect& window) { Change(_window, window); }

    [[nodiscard]] const TexturePtr& GetTexture() const { return _texture; }
    [[nodiscard]] Rect Window() const { return _window; }

private:
    [[nodiscard]] Look GetLook(Vec2 size, float pixelsPerUnit) override;

    TexturePtr _texture;
    Rect _window{0, 0, 1, 1};
};

} // namespace Noruk::Engine
