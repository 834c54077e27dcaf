#pragma once

#include "ui/PanelUi.h"

#include <functional>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// A button in one of seven looks. It reads no input: its owner tests `Contains`, reports the pointer with
/// `SetPointer` and calls `Click`. Its nodes belong to the parent, which must outlive it.
class UiButton {
public:
    enum class Kind { Push, Tab, Flat, Primary, Card, Slot, Link };

    UiButton(std::string name, Engine::Node& parent, Kind kind, float fontSize, std::string_view label,
             std::function<void()> onClick, const Engine::Sprite& icon = {});
    UiButton(const UiButton&) = delete;
    UiButton& operator=(const UiButton&) = delete;

    /// The root node: place it, hide it, or add content to it.
    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    /// For the label's margins, alignment and place; its colour is the button's to set.
    [[nodiscard]] Engine::Label& LabelNode() const { return _label; }

    /// The hover box's text and the footer's; empty for none.
    [[nodiscard]] const std::string& Tooltip() const { return _tooltip; }
    [[nodiscard]] const std::string& Hint() const { return _hint; }
    void SetTooltip(std::string_view text) { _tooltip = text; }
    void SetHint(std::string_view text) { _hint = text; }

    [[nodiscard]] const std::string& Label() const { return _label.Text(); }
    [[nodiscard]] float FontSize() const { return _label.FontSize(); }
    void SetLabel(std::string_view text) { _label.SetText(text); }
    void SetFontSize(float size) { _label.SetFontSize(size); }
    /// Sets `size`, or the whole size at which the label fits `width`, but none below `minSize`.
    void FitFontSize(float size, float width, float minSize);
    [[nodiscard]] float PreferredLabelWidth() const { return _label.PreferredWidth(); }
    [[nodiscard]] float PreferredWidthOf(std::string_view text) const { return _label.PreferredWidthOf(text); }

    [[nodiscard]] bool Interactable() const { return _state.Interactable; }
    [[nodiscard]] bool Selected() const { return _state.Selected; }
    [[nodiscard]] bool Hovered() const { return _state.Hovered; }
    /// The colour of a `Slot`.
    [[nodiscard]] Engine::Color Accent() const { return _state.Accent; }
    void SetInteractable(bool interactable) { Update(_state.Interactable, interactable); }
    void SetSelected(bool selected) { Update(_state.Selected, selected); }
    void SetAccent(Engine::Color accent) { Update(_state.Accent, accent); }

    [[nodiscard]] bool IsVisible() const { return _root.IsVisible(); }
    /// False while hidden, so that a hidden button never takes the pointer.
    [[nodiscard]] bool Contains(Engine::Vec2 screen) const { return IsVisible() && _root.Contains(screen); }
    void SetPointer(bool hover, bool pressed);
    /// Runs the action, when there is one and the button is interactable.
    void Click() const;

    /// All that the colours depend on.
    struct State {
        bool Interactable = true;
        bool Selected = false;
        bool Hovered = false;
        bool Pressed = false;
        Engine::Color Accent = PanelUi::Accent;
    };

private:
    template <class T>
    void Update(T& field, const T& value) {
        if (field != value) {
            field = value;
            Refresh();
        }
    }

    void Refresh();

    Kind _kind;
    State _state;
    float _contentDrop = 0;
    std::function<void()> _onClick;
    std::string _tooltip;
    std::string _hint;

    // In drawing order; the pointers are null for the looks without that layer.
    Engine::Node& _root;
    Engine::Image* _shadow;
    Engine::Image& _outline;
    Engine::Image& _fill;
    Engine::Image* _indicator;
    Engine::Label& _label;
    Engine::Image* _icon;
};

} // namespace Noruk::Game
