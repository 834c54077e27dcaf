#pragma once

#include "engine/canvas/Font.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Node.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/PixelBox.h"
#include "engine/canvas/RawImage.h"

#include <memory>
#include <span>

namespace Noruk::Engine {

/// Everything that one window shows: a tree of nodes, drawn over black with every edge on a whole pixel.
/// It remembers what it drew last and redraws only the areas that differ.
class Canvas {
public:
    /// The font must outlive the canvas.
    explicit Canvas(Font& font, int pixelWidth = 0, int pixelHeight = 0);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Covers the window: its size is the pixel size divided by the scale.
    [[nodiscard]] Node& Root() { return _root; }
    [[nodiscard]] Font& GetFont() const { return _font; }

    /// Pixels per canvas unit; it may be fractional.
    void SetScale(float scale);
    void Resize(int pixelWidth, int pixelHeight);

    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] int PixelWidth() const { return _pixelWidth; }
    [[nodiscard]] int PixelHeight() const { return _pixelHeight; }

    /// Brings `surface`, which still holds the previous rendering, up to date. Returns the areas that were
    /// redrawn, valid until the next call: none when nothing changed.
    std::span<const PixelBox> Render(const Surface& surface);

    /// Makes the next `Render` draw everything, as a new surface needs.
    void DamageAll();

    /// A full drawing into a new picture; it does not disturb what `Render` remembers.
    [[nodiscard]] Picture Snapshot();

private:
    friend class Node;
    struct Frames;

    void Collect(DrawList& list, const DrawList* previous = nullptr);

    Font& _font;
    std::unique_ptr<Frames> _frames;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    float _scale = 1;
    bool _changed = true;
    Node _root;
};

} // namespace Noruk::Engine
