#pragma once

#include "engine/canvas/PixelBox.h"
#include "engine/canvas/Transform.h"
#include "engine/canvas/draw/DrawItem.h"
#include "engine/canvas/draw/DrawnSpan.h"
#include "engine/canvas/draw/FrameChange.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Noruk::Engine {

/// A frame as a flat list from back to front. Comparing two of them is how the canvas learns what to redraw, so no
/// setter has to know which pixels it affects.
class DrawList {
public:
    /// A list that is used once is compared with no other, and leaves the nodes' memories alone.
    enum class Use { Compared, Once };

    explicit DrawList(Use use = Use::Compared) : _use(use) {}

    /// A list that is compared with `previous` may copy from it the items of subtrees that did not change.
    void Reset(int pixelHeight, const DrawList* previous = nullptr);

    /// `lastIndex` is the caller's memory of its place in the previous list, and is brought up to date.
    void Add(Look look, Color color, const DrawContext& context, std::size_t& lastIndex);

    /// Where the node's items began in the previous list, when they are all there as it left them.
    [[nodiscard]] std::optional<std::size_t> PreviousBegin(const DrawnSpan& span, const SpanParent& parent) const;
    /// Copies the span from the previous list and brings it up to date, when its subtree has not changed since and is
    /// drawn in the same place; false when the subtree has to be walked.
    bool Repeat(DrawnSpan& span, const DrawContext& context, const SpanParent& parent);
    /// Remembers what a walked subtree added since `self.Begin`.
    void Remember(DrawnSpan& span, const DrawContext& context, const SpanParent& parent, const SpanParent& self);
    /// Of the canvas, which is the root's parent.
    [[nodiscard]] SpanParent Top() const;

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
    std::vector<std::size_t*> _owners; ///< each item's `lastIndex`, which a copy moves along
    const DrawList* _previous = nullptr;
    std::uint64_t _serial = 0;
    int _pixelHeight = 0;
    Use _use;
};

} // namespace Noruk::Engine
