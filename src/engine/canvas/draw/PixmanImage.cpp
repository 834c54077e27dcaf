#include "engine/canvas/draw/PixmanImage.h"

#include <array>
#include <new>

namespace Noruk::Engine {

PixmanImage::PixmanImage(pixman_image_t* image, const PixelBox& box) : _image(image), _box(box) {
    if (!image) {
        throw std::bad_alloc();
    }
}

PixmanImage::PixmanImage(const Layer& layer, pixman_format_code_t format)
    : PixmanImage(pixman_image_create_bits(format, layer.Box.Width(), layer.Box.Height(), layer.Pixels,
                                           layer.Stride * static_cast<int>(sizeof(std::uint32_t))),
                  layer.Box) {}

PixmanImage PixmanImage::Solid(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xFF) * 0x101); };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return {pixman_image_create_solid_fill(&color), {}};
}

PixmanImage PixmanImage::ChannelFactors(std::uint32_t pixel) {
    PixmanImage mask = Solid(pixel);
    pixman_image_set_component_alpha(mask._image.get(), 1);
    return mask;
}

PixmanImage PixmanImage::Quad(const Transform& place, const PixelBox& box) {
    const auto point = [&](Vec2 unit) {
        const Vec2 pixel = place(unit) - Corner(box);
        return pixman_point_fixed_t{ToFixed(pixel.X), ToFixed(pixel.Y)};
    };
    const std::array<pixman_triangle_t, 2> halves{
        {{point({0, 0}), point({1, 0}), point({1, 1})}, {point({0, 0}), point({1, 1}), point({0, 1})}}};
    PixmanImage mask(pixman_image_create_bits(PIXMAN_a8, box.Width(), box.Height(), nullptr, 0), box);
    pixman_add_triangles(mask._image.get(), 0, 0, halves.size(), halves.data());
    return mask;
}

PixmanImage PixmanImage::Sampled(const Sampler& sampler, Sampling sampling) {
    const auto& [right, down, origin] = sampler.Map;
    const pixman_transform_t matrix{{{ToFixed(right.X), ToFixed(down.X), ToFixed(origin.X)},
                                     {ToFixed(right.Y), ToFixed(down.Y), ToFixed(origin.Y)},
                                     {0, 0, pixman_fixed_1}}};

    PixmanImage image(sampler.Source);
    image._box = sampler.Box;
    pixman_image_set_transform(image._image.get(), &matrix);
    pixman_image_set_filter(image._image.get(),
                            sampling == Sampling::Point ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image._image.get(), sampler.Repeats ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
    return image;
}

void PixmanImage::Compose(pixman_op_t operation, const PixmanImage& source, const PixmanImage& mask,
                          const PixelBox& area) const {
    pixman_image_composite32(operation, source._image.get(), mask._image.get(), _image.get(),
                             area.Left - source._box.Left, area.Top - source._box.Top, area.Left - mask._box.Left,
                             area.Top - mask._box.Top, area.Left - _box.Left, area.Top - _box.Top, area.Width(),
                             area.Height());
}

} // namespace Noruk::Engine
