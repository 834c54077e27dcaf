#include "engine/canvas/draw/FrameChange.h"

#include "engine/canvas/Texture.h"
#include "engine/canvas/draw/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Noruk::Engine {

namespace {

/// The texels of a window that lies on whole texels inside its texture, top row first; none for any other.
std::optional<PixelBox> WholeTexels(const Rect& window, const Texture& texture) {
    const Rect extent = Transform::Onto(window).Extent();
    // Also false for what is not a number.
    const auto inside = [](float position, int size) { return position >= 0 && position <= static_cast<float>(size); };
    if (!inside(extent.X, texture.Width()) || !inside(extent.Right(), texture.Width()) ||
        !inside(extent.Y, texture.Height()) || !inside(extent.Top(), texture.Height())) {
        return std::nullopt;
    }
    const PixelBox box{static_cast<int>(extent.X), texture.Height() - static_cast<int>(extent.Top()),
                       static_cast<int>(extent.Right()), texture.Height() - static_cast<int>(extent.Y)};
    const bool whole = static_cast<float>(box.Left) == extent.X && static_cast<float>(box.Right) == extent.Right() &&
                       static_cast<float>(texture.Height() - box.Bottom) == extent.Y &&
                       static_cast<float>(texture.Height() - box.Top) == extent.Top();
    if (!whole || box.IsEmpty()) {
        return std::nullopt;
    }
    return box;
}

/// Where two boxes of equal size in a texture hold other texels, measured from their top-left corners.
PixelBox CompareTexels(const Texture& texture, const PixelBox& one, const PixelBox& other) {
    const auto row = [&](const PixelBox& box, int y) {
        return texture.Pixels().subspan(static_cast<std::size_t>(box.Top + y) * texture.Width() + box.Left,
                                        box.Width());
    };
    PixelBox differing{one.Width(), one.Height(), 0, 0};
    for (int y = 0; y < one.Height(); ++y) {
        const std::span a = row(one, y);
        const std::span b = row(other, y);
        const auto first = std::ranges::mismatch(a, b).in1 - a.begin();
        if (first == std::ssize(a)) {
            continue;
        }
        const auto last = a.rend() - std::mismatch(a.rbegin(), a.rend(), b.rbegin()).first;
        differing = {std::min(differing.Left, static_cast<int>(first)), std::min(differing.Top, y),
                     std::max(differing.Right, static_cast<int>(last)), y + 1};
    }
    return differing;
}

/// A figure shows the same few pairs of frames over and over, so what was found is kept for the next time, among the
/// few places that the pair picks: a lookup then touches those alone, and the figures of a busy stage, dozens of pairs
/// between them, rarely push each other out. Lists come and go with every frame, so the memory is the thread's; the
/// weak references let the textures go.
PixelBox DifferingTexels(const TexturePtr& texture, const PixelBox& one, const PixelBox& other) {
    struct Found {
        std::weak_ptr<const Texture> Source;
        PixelBox One;
        PixelBox Other;
        PixelBox Differing;
    };
    struct Set {
        std::array<Found, 4> Ways;
        std::size_t Oldest = 0;
    };
    constexpr std::size_t Sets = 64;
    thread_local std::array<Set, Sets> found;

    auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texture.get()));
    for (const int value : {one.Left, one.Top, one.Right, other.Left, other.Top}) {
        constexpr std::uint64_t Prime = 0x100000001B3; // as in FNV-1a
        mixed = (mixed ^ static_cast<std::uint32_t>(value)) * Prime;
    }
    Set& set = found[(mixed ^ mixed >> 29) % Sets];
    const auto known = std::ranges::find_if(set.Ways, [&](const Found& entry) {
        return entry.One == one && entry.Other == other && !entry.Source.owner_before(texture) &&
               !texture.owner_before(entry.Source) && !entry.Source.expired();
    });
    if (known != set.Ways.end()) {
        return known->Differing;
    }
    Found& entry = set.Ways[set.Oldest];
    set.Oldest = (set.Oldest + 1) % set.Ways.size();
    entry = {texture, one, other, CompareTexels(*texture, one, other)};
    return entry.Differing;
}

} // namespace

std::optional<PixelBox> ChangedPixels(const DrawItem& before, const DrawItem& after) {
    const auto* old = std::get_if<TexturePaint>(&before.Fill);
    const auto* now = std::get_if<TexturePaint>(&after.Fill);
    const bool onlyTheFrame = old && now && old->Source == now->Source && old->Filter == Sampling::Point &&
                              now->Filter == Sampling::Point && before.Visible == after.Visible &&
                              before.Tint == after.Tint && before.Place == after.Place && after.Place.IsUpright() &&
                              old->Window.Width == now->Window.Width && old->Window.Height == now->Window.Height;
    if (!onlyTheFrame) {
        return std::nullopt;
    }
    const Texture& texture = *now->Source;
    const std::optional<PixelBox> oldTexels = WholeTexels(old->Window, texture);
    const std::optional<PixelBox> newTexels = WholeTexels(now->Window, texture);
    if (!oldTexels || !newTexels) {
        return std::nullopt;
    }
    // The painter steps across an item in 16.16 fixed point from its visible corner, so over a hugely magnified item
    // it may stray from the exact map below by more than its pixel of slack. Such an item is redrawn whole.
    constexpr float MostSteps = 1 << 16;
    const float pixelsPerTexel =
        std::max(std::abs(after.Place.XAxis.X / now->Window.Width), std::abs(after.Place.YAxis.Y / now->Window.Height));
    if (!(pixelsPerTexel * static_cast<float>(std::max(after.Visible.Width(), after.Visible.Height())) <= MostSteps)) {
        return std::nullopt;
    }
    const PixelBox differing = DifferingTexels(now->Source, *oldTexels, *newTexels);
    if (differing.IsEmpty()) {
        return PixelBox{};
    }

    // From the frame's texels, y upward as the window's are, through the unit square to the screen.
    const Rect& window = now->Window;
    const auto onScreen = [&](int x, int y) {
        const Vec2 texel{static_cast<float>(newTexels->Left + x),
                         static_cast<float>(texture.Height() - newTexels->Top - y)};
        return after.Place({(texel.X - window.X) / window.Width, (texel.Y - window.Y) / window.Height});
    };
    const Vec2 a = onScreen(differing.Left, differing.Top);
    const Vec2 b = onScreen(differing.Right, differing.Bottom);
    // A pixel shows the texel under its middle, so one more pixel on every side covers any rounding.
    const PixelBox box{PixelBelow(std::min(a.X, b.X)) - 1, PixelBelow(std::min(a.Y, b.Y)) - 1,
                       PixelAbove(std::max(a.X, b.X)) + 1, PixelAbove(std::max(a.Y, b.Y)) + 1};
    return box.Intersect(after.Visible);
}

} // namespace Noruk::Engine
