#pragma once

#include "engine/canvas/draw/Sampler.h"

#include <pixman.h>

namespace Noruk::Engine {

/// A pixman image that knows where on the surface it lies, so that composing needs only the surface's coordinates.
/// It borrows the pixels of a layer. The default one is "no mask".
class PixmanImage {
public:
    PixmanImage() = default;
    explicit PixmanImage(const Layer& layer) : PixmanImage(layer, PIXMAN_a8r8g8b8) {}

    [[nodiscard]] static PixmanImage Opaque(const Layer& layer) { return {layer, PIXMAN_x8r8g8b8}; }
    [[nodiscard]] static PixmanImage Solid(std::uint32_t pixel);
    /// A mask that multiplies each channel by its own factor.
    [[nodiscard]] static PixmanImage ChannelFactors(std::uint32_t pixel);
    /// A smooth-edged mask of the image of the unit square, as far as it lies in `box`.
    [[nodiscard]] static PixmanImage Quad(const Transform& place, const PixelBox& box);
    [[nodiscard]] static PixmanImage Sampled(const Sampler& sampler, Sampling sampling);

    /// Draws on this image.
    void Compose(pixman_op_t operation, const PixmanImage& source, const PixmanImage& mask, const PixelBox& area) const;

private:
    struct Release {
        void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
    };

    PixmanImage(const Layer& layer, pixman_format_code_t format);
    PixmanImage(pixman_image_t* image, const PixelBox& box);

    std::unique_ptr<pixman_image_t, Release> _image;
    PixelBox _box;
};

} // namespace Noruk::Engine
