#include "engine/canvas/Node.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/draw/DrawList.h"

#include <cassert>
#include <numbers>

namespace Noruk::Engine {

Node::Node(Canvas& canvas) : _canvas(canvas), _name("Canvas") {}

Node::Node(Node& parent, std::string name) : _canvas(parent._canvas), _parent(&parent), _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Invalidate();
    return *_children.emplace_back(std::move(child));
}

void Node::Remove() {
    Invalidate();
    const auto place = PlaceAmongSiblings();
    const std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
}

void Node::BringToFront() {
    if (const auto place = PlaceAmongSiblings(); place + 1 != _parent->_children.end()) {
        std::rotate(place, place + 1, _parent->_children.end());
        Invalidate();
    }
}

void Node::SendToBack() {
    if (const auto place = PlaceAmongSiblings(); place != _parent->_children.begin()) {
        std::rotate(_parent->_children.begin(), place, place + 1);
        Invalidate();
    }
}

std::vector<std::unique_ptr<Node>>::iterator Node::PlaceAmongSiblings() {
    assert(_parent);
    return std::ranges::find(_parent->_children, this, &std::unique_ptr<Node>::get);
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        Node* found = nullptr;
        if (child->_name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
        if (!found) {
            found = child->Find(path);
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetAnchors(Vec2 lowerLeft, Vec2 upperRight) {
    Change(_anchorLow, lowerLeft);
    Change(_anchorHigh, upperRight);
}

void Node::SetPivot(Vec2 pivot) {
    Change(_pivot, pivot);
}

void Node::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    SetSize(upperRight - lowerLeft);
    SetPosition(lowerLeft + _extraSize * _pivot);
}

void Node::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetPosition(position);
    SetSize(size);
}

Rect Node::Bounds() const {
    const Vec2 window{static_cast<float>(_canvas.PixelWidth()), static_cast<float>(_canvas.PixelHeight())};
    return BoundsIn(_parent ? _parent->Size() : window / _canvas.Scale());
}

Rect Node::BoundsIn(Vec2 parentSize) const {
    const Vec2 origin = parentSize * _anchorLow + LowerLeftOffset();
    const Vec2 size = parentSize * (_anchorHigh - _anchorLow) + _extraSize;
    return {origin.X, origin.Y, size.X, size.Y};
}

bool Node::IsVisible() const {
    return _active && (!_parent || _parent->IsVisible());
}

Transform Node::ToParent(const Rect& bounds) const {
    Transform transform{{_scale.X, 0}, {0, _scale.Y}, {}};
    if (_degrees != 0) {
        const float angle = _degrees * std::numbers::pi_v<float> / 180;
        transform.XAxis = Vec2{std::cos(angle), std::sin(angle)} * _scale.X;
        transform.YAxis = Vec2{-std::sin(angle), std::cos(angle)} * _scale.Y;
    }
    const Vec2 pivot = bounds.Size() * _pivot;
    transform.Origin = bounds.Origin() + (pivot - transform.Turn(pivot));
    return transform;
}

Transform Node::ScreenTransform() const {
    const float scale = _canvas.Scale();
    return (_parent ? _parent->ScreenTransform() : Transform::Onto({0, 0, scale, scale})) * ToParent(Bounds());
}

Vec2 Node::ToScreen(Vec2 local) const {
    return ScreenTransform()(local);
}

Vec2 Node::FromScreen(Vec2 screen) const {
    return ScreenTransform().Undo(screen);
}

Rect Node::ScreenBounds() const {
    const Vec2 size = Size();
    return (ScreenTransform() * Transform::Onto({0, 0, size.X, size.Y})).Extent();
}

bool Node::Contains(Vec2 screen) const {
    const Vec2 size = Size();
    return Rect{0, 0, size.X, size.Y}.Contains(FromScreen(screen));
}

void Node::Invalidate() {
    // Every span above is marked, hidden or not, since a hidden node's span holds nothing of what it will show.
    for (Node* node = this; node; node = node->_parent) {
        node->_drawn.Changed = true;
    }
    // Nothing under a hidden node can show, and showing that node invalidates in its turn.
    if (!_parent || _parent->IsVisible()) {
        _canvas._changed = true;
    }
}

void Node::Draw(DrawList&, const DrawContext&) {}

void Node::Collect(DrawList& list, const DrawContext& parent, const SpanParent& above) {
    if (list.Repeat(_drawn, parent, above)) {
        return;
    }
    const SpanParent self{
        .PreviousBegin = list.PreviousBegin(_drawn, above), .Walked = _drawn.Walked, .Begin = list.Items().size()};
    Walk(list, parent, self);
    list.Remember(_drawn, parent, above, self);
}

void Node::Walk(DrawList& list, const DrawContext& parent, const SpanParent& self) {
    if (!_active || !(_groupAlpha > 0) || parent.Clip.IsEmpty()) {
        return;
    }
    const Rect bounds = BoundsIn(parent.Size);
    const Transform toScreen = parent.ToScreen * ToParent(bounds);
    const Rect inside{0, 0, std::max(bounds.Width, 0.0F), std::max(bounds.Height, 0.0F)};
    DrawContext context{
        .ToScreen = toScreen,
        .PixelsPerUnit = parent.PixelsPerUnit * std::abs(_scale.Y),
        .Size = bounds.Size(),
        .Rounded = parent.Rounded.OfChild((toScreen * Transform::Onto(inside)).Extent(), parent.PixelsPerUnit),
        .Alpha = parent.Alpha * std::min(_groupAlpha, 1.0F),
        .Clip = parent.Clip,
    };
    Draw(list, context);
    if (_clipsChildren) {
        context.Clip = context.Clip.Intersect(context.Rounded.Box(list.PixelHeight()));
    }
    for (const auto& child : _children) {
        child->Collect(list, context, self);
    }
}

} // namespace Noruk::Engine
