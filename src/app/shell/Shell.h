#pragma once

#include "base/Event.h"
#include "core/PressRateLimiter.h"
#include "engine/canvas/Node.h"
#include "panel/WindowSetting.h"

#include <cstdint>
#include <string>

namespace Noruk::Platform {
class DesktopWidgetWindow;
}

namespace Noruk::Game {

class AdventureView;
class WidgetPanel;

/// What surrounds the stage and the panel, and where presses come from: the desktop's strip with its input hook, or
/// the portrait screen with its rub zone. It builds the frame; the views are made inside it and then attached.
class Shell {
public:
    static constexpr int BaseWidth = 360;
    static constexpr int BaseHeight = 136;
    static constexpr int FrameThickness = 2;
    static constexpr int StageHeight = BaseHeight - 2 * FrameThickness;

    virtual ~Shell() = default;

    /// The player finished changing something of the window's that belongs in the save.
    Base::Event<> SettingsChanged;
    /// A finger landed at this screen point; the desktop's strip has no fingers.
    Base::Event<Engine::Vec2> TouchBegan;

    [[nodiscard]] virtual Engine::Node& StageRoot() = 0;
    [[nodiscard]] virtual Engine::Node& PanelRoot() = 0;
    [[nodiscard]] virtual float StageWidth() const = 0;
    /// Null on the portrait screen, and on a desktop that gave no window.
    [[nodiscard]] virtual Platform::DesktopWidgetWindow* Window() { return nullptr; }

    /// Starts the input and opens the page that "-panel" names. No frame may follow the views' destruction.
    virtual void Attach(AdventureView& stage, WidgetPanel& panel, std::string_view startPage) = 0;
    /// At the start of a frame: hands the pointer to the panel, which may raise commands.
    virtual void PumpInput() = 0;
    /// The last `PumpInput` handed on a click, a touch, a turn of the wheel or a release.
    [[nodiscard]] virtual bool TookInput() const = 0;
    /// Later in the frame: shows the shell's own state.
    virtual void Refresh() = 0;
    /// The game goes to the background.
    virtual void Pause() {}
    /// The game quits.
    virtual void Stop() {}

    /// Makes room for the panel, or gives it back.
    virtual void SetPanelOpen(bool /*open*/) {}
    /// One of the window's own settings; the others concern the whole program.
    virtual void Apply(WindowSetting /*setting*/) {}
    /// Each new percentage, while the slider moves.
    virtual void SetTransparency(int /*percent*/) {}
    /// The slider was let go: raises `SettingsChanged`.
    virtual void CommitTransparency() {}

    /// The run's total, which only grows.
    [[nodiscard]] virtual std::int64_t AcceptedPresses() const = 0;
    /// Makes sure that a tap on the monster is counted as a press; false when the rate limit refuses it.
    [[nodiscard]] virtual bool CountMonsterTap() = 0;
    /// A finger is down, or the window is being dragged.
    [[nodiscard]] virtual bool IsHeld() const = 0;
    /// The presses that did not count, for the log.
    [[nodiscard]] virtual std::string RefusedPresses() const = 0;

protected:
    static constexpr int PressesPerSecond = Core::PressRateLimiter::DefaultPerSecond;
    static constexpr int PressBurst = Core::PressRateLimiter::DefaultBurst;
};

} // namespace Noruk::Game
