#pragma once

#include "engine/canvas/Geometry.h"
#include "engine/canvas/draw/DrawnSpan.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Noruk::Engine {

class Canvas;
class DrawList;

/// A named rectangle in the canvas tree, measured in canvas units with y upward. A plain node draws nothing
/// and groups its children; `Image`, `RawImage` and `Label` draw.
///
/// A parent owns its children: `Add` returns a reference that holds until the node or one above it is removed.
/// Children draw over their parent, later ones over earlier ones. A new node is active and covers its parent.
/// Setters may be called every frame: only pixels that really change are redrawn. Every size and position can
/// be read at once, whether or not the node is shown.
class Node {
public:
    /// For `Add`; a node made any other way is not part of the tree.
    Node(Node& parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    template <class T = Node, class... Args>
    T& Add(std::string name, Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...)));
    }

    /// Destroys this node and everything under it.
    void Remove();
    void BringToFront();
    void SendToBack();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] Node* Parent() const { return _parent; }
    [[nodiscard]] Canvas& GetCanvas() const { return _canvas; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }

    /// The first node below this one with that name, at any depth; "Card/Title" finds a "Title" below a "Card".
    [[nodiscard]] Node* Find(std::string_view path) const;
    template <class T>
    [[nodiscard]] T* Find(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }

    // Placement. The anchors mark a rectangle, or a point, as fractions of the parent. The node is placed against
    // it either by two offsets or by a position and a size; set anchors and pivot first.

    void SetAnchors(Vec2 lowerLeft, Vec2 upperRight);
    /// The point, as fractions of this node, that `Position` places and that scale and rotation leave still.
    void SetPivot(Vec2 pivot);
    /// Each corner's distance from the same corner of the anchors.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
    void SetLowerLeftOffset(Vec2 offset) { SetOffsets(offset, UpperRightOffset()); }
    /// The pivot's distance from the anchors.
    void SetPosition(Vec2 position) { Change(_position, position); }
    /// The size beyond what the anchors span, which is the whole size when they are one point.
    void SetSize(Vec2 size) { Change(_extraSize, size); }
    /// Puts both anchors and the pivot on one point, such as `Anchor::TopLeft`, and places the node from there.
    void Pin(Vec2 anchor, Vec2 position, Vec2 size);

    [[nodiscard]] Vec2 Position() const { return _position; }
    [[nodiscard]] Vec2 LowerLeftOffset() const { return _position - _extraSize * _pivot; }
    [[nodiscard]] Vec2 UpperRightOffset() const { return LowerLeftOffset() + _extraSize; }
    [[nodiscard]] Vec2 Size() const { return Bounds().Size(); }
    [[nodiscard]] float Width() const { return Size().X; }
    [[nodiscard]] float Height() const { return Size().Y; }
    /// The rectangle from the parent's lower-left corner, before scale and rotation.
    [[nodiscard]] Rect Bounds() const;

    // What children inherit

    void SetActive(bool active) { Change(_active, active); }
    /// An x of -1 mirrors.
    void SetScale(Vec2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Counter-clockwise.
    void SetRotation(float degrees) { Change(_degrees, degrees); }
    /// Multiplies the alpha of this node and everything under it.
    void SetGroupAlpha(float alpha) { Change(_groupAlpha, alpha); }
    /// Keeps everything under this node inside its rectangle.
    void SetClipsChildren(bool clips) { Change(_clipsChildren, clips); }

    [[nodiscard]] bool IsActive() const { return _active; }
    /// Active, and so is every node above.
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] Vec2 Scale() const { return _scale; }
    [[nodiscard]] float GroupAlpha() const { return _groupAlpha; }

    // The screen: pixels from the window's lower-left corner. Local points are canvas units from this node's
    // lower-left corner, wherever its pivot is.

    [[nodiscard]] Vec2 ToScreen(Vec2 local) const;
    [[nodiscard]] Vec2 FromScreen(Vec2 screen) const;
    /// The smallest upright rectangle around the node.
    [[nodiscard]] Rect ScreenBounds() const;
    /// Geometry only: neither activity nor clips are asked.
    [[nodiscard]] bool Contains(Vec2 screen) const;

protected:
    /// Stores a value and, when it differs, has the canvas look again at the next frame.
    template <class Field, class Value>
    bool Change(Field& field, const Value& value) {
        if (field == value) {
            return false;
        }
        field = value;
        Invalidate();
        return true;
    }

private:
    friend class Canvas;

    explicit Node(Canvas& canvas);

    /// Adds what this node itself shows.
    virtual void Draw(DrawList& list, const DrawContext& context);

    Node& Adopt(std::unique_ptr<Node> child);
    void Invalidate();
    /// Copies what an unchanged subtree drew last time, or walks it.
    void Collect(DrawList& list, const DrawContext& parent, const SpanParent& above);
    void Walk(DrawList& list, const DrawContext& parent, const SpanParent& self);
    [[nodiscard]] std::vector<std::unique_ptr<Node>>::iterator PlaceAmongSiblings();
    [[nodiscard]] Rect BoundsIn(Vec2 parentSize) const;
    [[nodiscard]] Transform ToParent(const Rect& bounds) const;
    [[nodiscard]] Transform ScreenTransform() const;

    Canvas& _canvas;
    Node* _parent = nullptr;
    std::string _name;
    std::vector<std::unique_ptr<Node>> _children;
    Vec2 _anchorLow = Anchor::BottomLeft;
    Vec2 _anchorHigh = Anchor::TopRight;
    Vec2 _pivot = Anchor::Center;
    Vec2 _position;
    Vec2 _extraSize;
    Vec2 _scale{1, 1};
    float _degrees = 0;
    float _groupAlpha = 1;
    bool _active = true;
    bool _clipsChildren = false;
    DrawnSpan _drawn;
};

} // namespace Noruk::Engine
