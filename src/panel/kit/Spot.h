#pragma once

#include "engine/canvas/Node.h"

namespace Noruk::Game {

/// A place inside a parent, in the panel's terms: tops are measured downward from the parent's top edge, and `left`
/// and `right` inward from its sides. The default spot covers the parent.
struct Spot {
    Engine::Vec2 AnchorLow = Engine::Anchor::BottomLeft;
    Engine::Vec2 AnchorHigh = Engine::Anchor::TopRight;
    Engine::Vec2 LowerLeft;
    Engine::Vec2 UpperRight;

    [[nodiscard]] static constexpr Spot Inset(float left, float top, float right, float bottom) {
        return {.LowerLeft = {left, bottom}, .UpperRight = {-right, -top}};
    }
    [[nodiscard]] static constexpr Spot Inset(float all) { return Inset(all, all, all, all); }

    [[nodiscard]] static constexpr Spot TopLeft(float left, float top, float width, float height) {
        return Row(left, -left - width, top, height).Between(0, 0);
    }
    [[nodiscard]] static constexpr Spot TopRight(float right, float top, float width, float height) {
        return Row(-right - width, right, top, height).Between(1, 1);
    }
    [[nodiscard]] static constexpr Spot TopCenter(float top, float width, float height) {
        return Row(-width / 2, -width / 2, top, height).Between(0.5F, 0.5F);
    }
    /// Centred on a point given in fractions of the parent, such as `Anchor::Center`.
    [[nodiscard]] static constexpr Spot Around(Engine::Vec2 anchor, float width, float height) {
        return {anchor, anchor, {-width / 2, -height / 2}, {width / 2, height / 2}};
    }

    /// Across the parent's width.
    [[nodiscard]] static constexpr Spot Row(float left, float right, float top, float height) {
        return {Engine::Anchor::TopLeft, Engine::Anchor::TopRight, {left, -top - height}, {-right, -top}};
    }
    /// Across the parent's width, along its bottom edge.
    [[nodiscard]] static constexpr Spot BottomRow(float left, float right, float height) {
        return {Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight, {left, 0}, {-right, height}};
    }
    /// Across the parent's width, halfway up.
    [[nodiscard]] static constexpr Spot MiddleRow(float left, float right, float height) {
        return {Engine::Anchor::Left, Engine::Anchor::Right, {left, -height / 2}, {-right, height / 2}};
    }
    /// One of `columns` equal cells, with `gap` between neighbours and nothing at the outer edges.
    [[nodiscard]] static constexpr Spot Column(int column, int columns, float top, float height, float gap) {
        const auto edge = [columns](int index) { return static_cast<float>(index) / static_cast<float>(columns); };
        return Row(column > 0 ? gap / 2 : 0, column + 1 < columns ? gap / 2 : 0, top, height)
            .Between(edge(column), edge(column + 1));
    }

    /// The same spot, with its sides measured from two fractions of the parent's width.
    [[nodiscard]] constexpr Spot Between(float from, float to) const {
        return {{from, AnchorLow.Y}, {to, AnchorHigh.Y}, LowerLeft, UpperRight};
    }

    void ApplyTo(Engine::Node& node) const {
        node.SetAnchors(AnchorLow, AnchorHigh);
        node.SetOffsets(LowerLeft, UpperRight);
    }
};

} // namespace Noruk::Game
