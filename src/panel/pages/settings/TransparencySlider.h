#pragma once

#include "panel/kit/DragArea.h"
#include "panel/kit/PanelContext.h"
#include "panel/kit/ProgressBar.h"

namespace Noruk::Game {

/// The card with the window's transparency: a slider, its value and a reset button. It raises `TransparencyChanged`
/// for each new value, and `TransparencyCommitted` at the end of a drag, a wheel turn or a reset that changed it.
class TransparencySlider final : public DragArea {
public:
    TransparencySlider(Engine::Node& page, const PanelContext& context);

    void Hide() { _card.SetActive(false); }
    /// Shows a value that was set elsewhere, and raises nothing. Dropped during a drag.
    void Sync(int percent);

    [[nodiscard]] bool Contains(Engine::Vec2 screen) const override;
    void BeginDrag(Engine::Vec2 screen) override;
    void Drag(Engine::Vec2 screen) override;
    void EndDrag(Engine::Vec2 screen) override;
    void Cancel() override;
    void SetHovered(bool hovered) override;
    /// Takes every turn, and acts on those made over the slider.
    bool TakeWheel(int notches) override;

private:
    void Show(int percent);
    void Change(int percent);
    void Commit();
    void ChangeAndCommit(int percent);

    const PanelEvents& _events;
    Engine::Node& _card;
    Engine::Label& _value;
    UiButton& _reset;
    Engine::Node& _slider;
    ProgressBar _track;
    Engine::Node& _thumb;
    Engine::Image& _thumbPaper;

    int _percent = 0;
    bool _uncommitted = false;
    bool _hovered = false;
    bool _dragging = false;
};

} // namespace Noruk::Game
