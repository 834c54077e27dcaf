#include "app/shell/DesktopShell.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/canvas/Canvas.h"
#include "panel/WidgetPanel.h"
#include "stage/AdventureView.h"
#include "ui/UiFactory.h"

namespace Noruk::Game {

namespace {

void OpenStartPage(WidgetPanel& panel, std::string_view page) {
    if (Base::EqualsIgnoreCase(page, "spec")) {
        panel.OpenSpec();
    } else if (Base::EqualsIgnoreCase(page, "settings")) {
        panel.OpenSettings();
    } else if (Base::EqualsIgnoreCase(page, "raid")) {
        panel.Open(PanelTab::Stage);
        panel.ShowRaidView(true);
    } else if (const auto tab = WidgetPanel::TryParseTab(page)) {
        panel.Open(*tab);
    }
}

} // namespace

DesktopShell::DesktopShell(Engine::Host& host, Platform::Desktop& desktop, float scale, int length, int transparency)
    : _host(host),
      _hook(desktop),
      _window(Platform::DesktopWidgetWindow::TryCreate(
          desktop, _hook, {BaseWidth, BaseHeight, BaseMargin, scale, length, transparency})) {
    if (_window) {
        host.GetCanvas().SetScale(_window->ContentScale());
    } else {
        host.ShowWindow(BaseWidth, BaseHeight);
    }
    BuildFrame();
}

void DesktopShell::BuildFrame() {
    constexpr float Edge = FrameThickness;
    auto& frame = UiFactory::CreateImage("Frame", _host.GetCanvas().Root(), UiFactory::Ink);

    _panelRoot = &UiFactory::CreateImage("Panel", frame, UiFactory::Paper);
    _panelRoot->SetOffsets({Edge, BaseHeight}, {-Edge, -Edge});

    _stageRoot = &UiFactory::CreateImage("Stage", frame, UiFactory::Paper);
    _stageRoot->SetAnchors(Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight);
    _stageRoot->SetPivot(Engine::Anchor::Bottom);
    _stageRoot->SetOffsets({Edge, Edge}, {-Edge, Edge + StageHeight});
}

float DesktopShell::StageWidth() const {
    return static_cast<float>((_window ? _window->Length() : BaseWidth) - 2 * FrameThickness);
}

void DesktopShell::Attach(AdventureView&, WidgetPanel& panel, std::string_view startPage) {
    _panel = &panel;
    if (_window) {
        ConnectWindow();
        panel.SetTransparency(_window->Transparency());
        OpenStartPage(panel, startPage);
    }
    _hook.Start(PressesPerSecond, PressBurst);
}

void DesktopShell::ConnectWindow() {
    _listening += _window->Resized.Subscribe([this] { _host.GetCanvas().SetScale(_window->ContentScale()); });
    _listening += _window->SettingsChanged.Subscribe([this] { SettingsChanged.Raise(); });
    _listening += _window->QuitRequested.Subscribe([this] { _host.Quit(); });
}

void DesktopShell::SetPanelOpen(bool open) {
    if (_window) {
        _hook.SetReportOutsideClicks(open);
        _window->SetPanelHeight(open ? WidgetPanel::Height : 0);
    }
}

void DesktopShell::SetTransparency(int percent) {
    if (_window) {
        _window->SetTransparency(percent);
    }
}

void DesktopShell::CommitTransparency() {
    if (_window) {
        SettingsChanged.Raise();
    }
}

void DesktopShell::Apply(WindowSetting setting) {
    if (!_window) {
        return;
    }
    switch (setting) {
    case WindowSetting::ScaleDown: _window->StepScale(-1); break;
    case WindowSetting::ScaleUp: _window->StepScale(1); break;
    case WindowSetting::LengthDown: _window->StepLength(-1); break;
    case WindowSetting::LengthUp: _window->StepLength(1); break;
    case WindowSetting::Snap: _window->SnapToCorner(); break;
    case WindowSetting::Topmost: _window->ToggleTopmost(); break;
    case WindowSetting::Quit:
    case WindowSetting::ApplyUpdate: break; // These concern the whole program.
    }
}

void DesktopShell::PumpInput() {
    if (_window) {
        _window->Tick(_panel);
    }
}

void DesktopShell::Refresh() {
    if (_window) {
        _panel->SetWindow(_window->Scale(), _window->Length(), _window->Topmost());
    }
}

std::string DesktopShell::RefusedPresses() const {
    const std::int64_t faults = _hook.CallbackFaults();
    return Base::Format("속도 제한 {0} · 다른 프로그램 입력 {1} · 매크로 의심 {2}", _hook.RateLimitedPresses(),
                        _hook.InjectedPresses(), _hook.MacroSuspectPresses()) +
           (faults > 0 ? Base::Format(" · 훅 예외 {0}", faults) : "");
}

} // namespace Noruk::Game
