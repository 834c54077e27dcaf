#pragma once

#include "engine/canvas/Color.h"
#include "engine/canvas/Node.h"

#include <cstddef>

namespace Noruk::Engine {

struct Look;

/// A node that draws something in a colour: the common part of images and labels.
class Visual : public Node {
public:
    Visual(Node& parent, std::string name, Color color) : Node(parent, std::move(name)), _color(color) {}

    /// The colour of a solid image or of text; the tint of a picture.
    void SetColor(Color color) { Change(_color, color); }
    /// Changes only the colour's alpha. Children are not affected: see `SetGroupAlpha`.
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// Switches this node's own drawing; unlike `SetActive`, it leaves the children shown.
    void SetEnabled(bool enabled) { Change(_enabled, enabled); }

    [[nodiscard]] Color GetColor() const { return _color; }
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

protected:
    /// What to draw in a rectangle of `size` canvas units, each `pixelsPerUnit` wide on the screen.
    [[nodiscard]] virtual Look GetLook(Vec2 size, float pixelsPerUnit) = 0;

private:
    void Draw(DrawList& list, const DrawContext& context) final;

    Color _color;
    bool _enabled = true;
    std::size_t _lastDrawIndex = 0;
};

} // namespace Noruk::Engine
