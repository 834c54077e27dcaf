#pragma once

#include <string>
#include <utility>

namespace Noruk::Game {

class DragArea;

/// What the frame asks of a page. A page builds itself into the layer that it is given, which is `Height` high and as
/// wide as `SetWidth` says, and overrides only what it needs. The frame shows and hides the layer.
class PanelPage {
public:
    static constexpr float Height = 224;
    static constexpr float MinWidth = 180;
    static constexpr float MaxWidth = 540;

    PanelPage() = default;
    PanelPage(const PanelPage&) = delete;
    PanelPage& operator=(const PanelPage&) = delete;
    virtual ~PanelPage() = default;

    /// Once when the page is attached, then whenever the width changes; shown or not.
    virtual void SetWidth(float /*width*/) {}
    /// The page was chosen, possibly again. Merely reopening the panel does not count.
    virtual void OnChosen() {}
    /// Another page took its place, or the panel closed.
    virtual void OnLeft() {}
    /// Every frame that the page is on screen.
    virtual void Tick(double /*time*/) {}
    /// The wheel turned; positive steps go down or forward.
    virtual void Scroll(int /*steps*/) {}
    [[nodiscard]] virtual DragArea* GetDragArea() { return nullptr; }

    /// Why the page is worth a visit. While there is a reason, its tab has a ready dot and this hint.
    [[nodiscard]] const std::string& Reminder() const { return _reminder; }

protected:
    void SetReminder(std::string reminder) { _reminder = std::move(reminder); }

private:
    std::string _reminder;
};

} // namespace Noruk::Game
