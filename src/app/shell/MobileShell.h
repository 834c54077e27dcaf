#pragma once

#include "app/shell/MobileFrame.h"
#include "app/shell/MobileTouchInput.h"
#include "app/shell/Shell.h"
#include "engine/Host.h"

namespace Noruk::Game {

/// The portrait screen of a phone, or of the desktop with "-mobile". The panel is always open, and presses come from
/// rubbing the zone and from tapping the monster. The layout is fixed for the run.
class MobileShell final : public Shell {
public:
    static constexpr int MobileSimWidth = 720;
    static constexpr int MobileSimHeight = 1480;

    explicit MobileShell(Engine::Host& host);

    [[nodiscard]] Engine::Node& StageRoot() override { return _frame.Stage; }
    [[nodiscard]] Engine::Node& PanelRoot() override { return _frame.Panel; }
    [[nodiscard]] float StageWidth() const override { return _frame.Stage.Width(); }

    void Attach(AdventureView& stage, WidgetPanel& panel, std::string_view startPage) override;
    void PumpInput() override;
    void Refresh() override { _zone.Tick(_host.GetClock().Now(), IsHeld()); }
    void Pause() override { _touch->Clear(); }

    [[nodiscard]] std::int64_t AcceptedPresses() const override { return _rub.Accepted(); }
    [[nodiscard]] bool CountMonsterTap() override { return _rub.Press(PressTimeMs()) > 0; }
    [[nodiscard]] bool IsHeld() const override { return _touch->Touching(); }
    [[nodiscard]] bool TookInput() const override;
    [[nodiscard]] std::string RefusedPresses() const override;

private:
    [[nodiscard]] std::uint32_t PressTimeMs() const;

    Engine::Host& _host;
    MobileFrame _frame;
    RubZoneView _zone;
    Core::RubPressCounter _rub;
    std::optional<MobileTouchInput> _touch;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
