#include "app/shell/MobileShell.h"

#include "app/DriverLog.h"
#include "panel/WidgetPanel.h"

namespace Noruk::Game {

namespace {

std::string TextOf(const Engine::Rect& rect) {
    return Base::Format("({0}, {1}, {2}x{3})", rect.X, rect.Y, rect.Width, rect.Height);
}

MobileFrame BuildMobileFrame(Engine::Host& host) {
    if (host.Info().IsPhone) {
        host.TurnUpright();
    }
    Engine::Canvas& canvas = host.GetCanvas();
    const auto layout = MobileLayout::Compute(canvas.PixelWidth(), host.SafeArea(), Shell::BaseWidth, Shell::BaseHeight,
                                              WidgetPanel::Height, Shell::FrameThickness);
    DriverLog.Info("휴대폰 배치 {0}x{1} 안전 영역 {2} 배율 {3} · 무대 {4} · 수첩 {5} · 공격 영역 {6}",
                   canvas.PixelWidth(), canvas.PixelHeight(), TextOf(host.SafeArea()), layout.Scale,
                   TextOf(layout.Stage), TextOf(layout.Panel), TextOf(layout.Zone));
    return MobileFrame::Build(canvas, layout);
}

} // namespace

MobileShell::MobileShell(Engine::Host& host)
    : _host(host),
      _frame(BuildMobileFrame(host)),
      _zone(_frame.Zone),
      _rub(Core::RubPressCounter::DefaultUnitsPerPress, {PressesPerSecond, PressBurst}) {}

void MobileShell::Attach(AdventureView&, WidgetPanel& panel, std::string_view startPage) {
    panel.SetMobile();
    _touch.emplace(panel, _frame.Zone, _rub, _zone, _host.Info().IsPhone);
    _listening += _touch->TouchBegan.Subscribe([this](Engine::Vec2 screen) { TouchBegan.Raise(screen); });
    panel.Open(WidgetPanel::TryParseTab(startPage).value_or(PanelTab::Box));
}

void MobileShell::PumpInput() {
    _touch->Tick(_host.GetInput().Frame(), PressTimeMs(), _host.GetClock().Now());
}

bool MobileShell::TookInput() const {
    const Engine::InputFrame& input = _host.GetInput().Frame();
    return input.MousePressed || input.MouseReleased || !input.Touches.empty();
}

std::string MobileShell::RefusedPresses() const {
    return Base::Format("속도 제한 {0}", _rub.RateLimited());
}

std::uint32_t MobileShell::PressTimeMs() const {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(_host.GetClock().RealTime() * 1000));
}

} // namespace Noruk::Game
