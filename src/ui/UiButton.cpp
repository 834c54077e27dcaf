#include "ui/UiButton.h"

#include <cmath>

namespace Noruk::Game {

namespace {

using Engine::Color;
using Engine::Image;
using Engine::Node;
using Engine::Colors::Clear;
using Kind = UiButton::Kind;
using namespace PanelUi;
namespace Anchor = Engine::Anchor;

constexpr float ShadowDrop = 2;
constexpr float PressDrop = 1;
constexpr float LabelMargin = 5;
constexpr float IndicatorHeight = 2;
constexpr float RimAlpha = 0.65F;

// How far a slot's fill leans toward its accent.
constexpr float SlotTintAtRest = 0.045F;
constexpr float SlotTintWhenHot = 0.1F;
constexpr float SlotTintWhenSelected = 0.17F;

struct Colors {
    Color Outline;
    Color Fill;
    Color Label;
};

bool IsRaised(Kind kind) {
    return kind == Kind::Push || kind == Kind::Primary;
}

Colors RaisedColors(bool interactable, bool selected, bool hot) {
    if (!interactable) {
        return {Border, Surface, Muted};
    }
    return selected ? Colors{Text, hot ? Muted : Text, Background} : Colors{Text, hot ? Surface : Background, Text};
}

Colors FlatColors(bool interactable, bool hot) {
    return hot ? Colors{Clear, Border, Text} : Colors{Clear, Clear, interactable ? Muted : Border};
}

Colors SlotColors(const UiButton::State& state, bool hot) {
    if (state.Selected) {
        return {state.Accent, Color::Mix(Background, state.Accent, SlotTintWhenSelected), state.Accent};
    }
    return {state.Hovered ? Text : Border, Color::Mix(Background, state.Accent, hot ? SlotTintWhenHot : SlotTintAtRest),
            state.Interactable ? Text : Muted};
}

Colors ColorsOf(Kind kind, const UiButton::State& state) {
    const bool hot = state.Interactable && (state.Hovered || state.Pressed);
    switch (kind) {
    case Kind::Push: return RaisedColors(state.Interactable, state.Selected, hot);
    case Kind::Primary: return RaisedColors(state.Interactable, true, hot);
    case Kind::Tab:
        if (state.Selected) {
            return {Text, Text, Background};
        }
        return hot ? Colors{Clear, Surface, Text} : Colors{Clear, Clear, Muted};
    case Kind::Card:
        if (state.Selected) {
            return {Accent, Surface, Text};
        }
        return hot ? Colors{Muted, Surface, Text} : Colors{Border, Background, state.Interactable ? Text : Muted};
    case Kind::Slot: return SlotColors(state, hot);
    case Kind::Link: return state.Selected ? Colors{Clear, Text, Background} : FlatColors(state.Interactable, hot);
    case Kind::Flat: break;
    }
    return FlatColors(state.Interactable, hot);
}

Image* AddShadow(Node& root, Kind kind) {
    if (!IsRaised(kind)) {
        return nullptr;
    }
    Image& shadow = CreateImage("Shadow", root, Text);
    shadow.SetPosition({0, -ShadowDrop});
    return &shadow;
}

Image& AddFill(Node& root, Kind kind) {
    Image& fill = CreateImage("Fill", root, Background);
    Stretch(fill, kind == Kind::Flat || kind == Kind::Link ? 0 : 1);
    if (kind == Kind::Tab) {
        fill.SetLowerLeftOffset({1, 0});
    } else if (kind == Kind::Slot) {
        Image& rim = CreateImage("Rim", fill, Engine::Colors::White.WithAlpha(RimAlpha));
        rim.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
        rim.SetOffsets({0, -1}, {0, 0});
    }
    return fill;
}

Image* AddIndicator(Node& root, Kind kind) {
    if (kind != Kind::Tab && kind != Kind::Card) {
        return nullptr;
    }
    Image& bar = CreateImage("Selection", root, Accent);
    bar.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    bar.SetOffsets({1, 0}, {-1, IndicatorHeight});
    return &bar;
}

Engine::Label& AddLabel(Node& root, Kind kind, float fontSize, std::string_view text) {
    Engine::Label& label = CreateLabel("Label", root, fontSize, Text, Engine::Align::Center);
    label.SetText(text);
    label.SetOverflow(Engine::Overflow::Ellipsis);
    if (kind != Kind::Tab) {
        label.SetMargins({.Left = LabelMargin, .Right = LabelMargin});
    }
    return label;
}

Image* AddIcon(Node& root, const Engine::Sprite& sprite) {
    if (!sprite) {
        return nullptr;
    }
    Image& icon = CreateImage("Icon", root, Engine::Colors::White);
    icon.SetSprite(sprite);
    icon.Pin(Anchor::Center, {}, sprite.Size());
    return &icon;
}

} // namespace

UiButton::UiButton(std::string name, Node& parent, Kind kind, float fontSize, std::string_view label,
                   std::function<void()> onClick, const Engine::Sprite& icon)
    : _kind(kind),
      _onClick(std::move(onClick)),
      _root(CreateLayer(std::move(name), parent)),
      _shadow(AddShadow(_root, kind)),
      _outline(CreateImage("Outline", _root, Text)),
      _fill(AddFill(_root, kind)),
      _indicator(AddIndicator(_root, kind)),
      _label(AddLabel(_root, kind, fontSize, label)),
      _icon(AddIcon(_root, icon)) {
    Refresh();
}

void UiButton::FitFontSize(float size, float width, float minSize) {
    const float preferred = _label.PreferredWidthAt(size);
    _label.SetFontSize(preferred > 0 && preferred > width ? std::max(minSize, std::floor(size * width / preferred))
                                                          : size);
}

void UiButton::SetPointer(bool hover, bool pressed) {
    Update(_state.Hovered, hover);
    Update(_state.Pressed, pressed);
}

void UiButton::Click() const {
    if (_state.Interactable && _onClick) {
        _onClick();
    }
}

void UiButton::Refresh() {
    const Colors colors = ColorsOf(_kind, _state);
    _outline.SetColor(colors.Outline);
    _fill.SetColor(colors.Fill);
    _label.SetColor(colors.Label);
    if (_kind == Kind::Slot) {
        Stretch(_fill, _state.Selected ? 2 : 1);
    }
    if (_shadow) {
        _shadow->SetEnabled(_state.Interactable && !_state.Pressed);
    }
    if (_indicator) {
        _indicator->SetEnabled(_state.Selected);
    }

    // Moved rather than placed, since the owner may have laid the label out its own way.
    const float drop = IsRaised(_kind) && _state.Interactable && _state.Pressed ? PressDrop : 0;
    const Engine::Vec2 shift{0, std::exchange(_contentDrop, drop) - drop};
    _label.SetPosition(_label.Position() + shift);
    if (_icon) {
        _icon->SetColor(colors.Label);
        _icon->SetPosition(_icon->Position() + shift);
    }
}

} // namespace Noruk::Game
