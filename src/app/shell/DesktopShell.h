#pragma once

#include "app/shell/Shell.h"
#include "engine/Host.h"
#include "panel/WindowSetting.h"
#include "platform/DesktopWidgetWindow.h"
#include "platform/GlobalInputHook.h"

namespace Noruk::Game {

/// The strip in the corner of the desktop: the stage along the bottom, the panel unfolding above it, and presses from
/// the global input hook.
class DesktopShell final : public Shell {
public:
    static constexpr int BaseMargin = 12;

    DesktopShell(Engine::Host& host, Platform::Desktop& desktop, float scale, int length, int transparency);

    [[nodiscard]] Engine::Node& StageRoot() override { return *_stageRoot; }
    [[nodiscard]] Engine::Node& PanelRoot() override { return *_panelRoot; }
    [[nodiscard]] float StageWidth() const override;
    [[nodiscard]] Platform::DesktopWidgetWindow* Window() override { return _window.get(); }

    void Attach(AdventureView& stage, WidgetPanel& panel, std::string_view startPage) override;
    void PumpInput() override;
    void Refresh() override;
    void Stop() override { _hook.Stop(); }

    // Without a window there is nothing for these to change.
    void SetPanelOpen(bool open) override;
    void Apply(WindowSetting setting) override;
    void SetTransparency(int percent) override;
    void CommitTransparency() override;

    [[nodiscard]] std::int64_t AcceptedPresses() const override { return _hook.AcceptedPresses(); }
    /// The hook counted the click before it queued it.
    [[nodiscard]] bool CountMonsterTap() override { return true; }
    [[nodiscard]] bool IsHeld() const override { return _window && _window->IsDragging(); }
    [[nodiscard]] bool TookInput() const override { return _window && _window->TookInput(); }
    [[nodiscard]] std::string RefusedPresses() const override;

private:
    void BuildFrame();
    /// Listens to the window for the shell alone: what the views hear of it, `RunningGame::Wire` joins.
    void ConnectWindow();

    Engine::Host& _host;
    Platform::GlobalInputHook _hook;
    std::unique_ptr<Platform::DesktopWidgetWindow> _window;
    Engine::Node* _stageRoot = nullptr;
    Engine::Node* _panelRoot = nullptr;
    WidgetPanel* _panel = nullptr;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
