#pragma once

#include "engine/canvas/PixelBox.h"
#include "engine/canvas/Transform.h"
#include "engine/canvas/draw/DrawItem.h"
#include "engine/canvas/draw/Edges.h"
#include "engine/canvas/draw/FrameChange.h"

#include <optional>
#include <span>

namespace Noruk::Engine {

/// What a node inherits from those above it, while the tree is being walked.
struct DrawContext {
    Transform ToScreen;
    float PixelsPerUnit = 1;
    Vec2 Size;
    Edges Rounded;
    float Alpha = 1;
    PixelBox Clip;
};

/// A frame as a flat list from back to front. Comparing two of them is how the canvas learns what to redraw, so no
/// setter has to know which pixels it affects.
class DrawList {
public:
    /// A list that is used once is compared with no other, and leaves the nodes' memories alone.
    enum class Use { Compared, Once };

    explicit DrawList(Use use = Use::Compared) : _use(use) {}

    void Reset(int pixelHeight);

    /// `lastIndex` is the caller's memory of its place in the previous list, and is brought up to date.
    void Add(Look look, Color color, const DrawContext& context, std::size_t& lastIndex);

    [[nodiscard]] int PixelHeight() const { return _pixelHeight; }
    [[nodiscard]] std::span<const DrawItem> Items() const { return _items; }

    /// The boxes outside of which this list and the previous one draw the same, handed to `damage` one by one.
    template <class Damage>
    void CompareWith(const DrawList& previous, const Damage& damage) const {
        // Items that are found again in their old order leave their pixels alone, but for what changed within them.
        std::size_t next = 0;
        const auto dropUpTo = [&](std::size_t end) {
            for (; next < end; ++next) {
                damage(previous._items[next].Visible);
            }
        };
        const auto changeSince = [&](const DrawItem& item, std::size_t last) -> std::optional<PixelBox> {
            if (last < next || last >= previous._items.size()) {
                return std::nullopt;
            }
            return previous._items[last] == item ? PixelBox{} : ChangedPixels(previous._items[last], item);
        };
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const std::size_t last = _lastIndices[i];
            if (const std::optional<PixelBox> changed = changeSince(_items[i], last)) {
                dropUpTo(last);
                ++next;
                damage(*changed);
            } else {
                damage(_items[i].Visible);
            }
        }
        dropUpTo(previous._items.size());
    }

private:
    [[nodiscard]] PixelBox TextBox(const GlyphRun& run, Vec2 screenOrigin) const;

    std::vector<DrawItem> _items;
    std::vector<std::size_t> _lastIndices;
    int _pixelHeight = 0;
    Use _use;
};

} // namespace Noruk::Engine
