#pragma once

#include "core/LotterySnapshot.h"
#include "panel/kit/Drawn.h"
#include "panel/kit/PanelContext.h"
#include "panel/kit/PanelPage.h"

#include <memory>
#include <vector>

namespace Noruk::Game {

/// The hourly lottery: ten numbers to buy tickets on, this hour's tickets and the last draws; or, while there is
/// nothing to show, the reason why.
class PanelLotteryTab final : public PanelPage {
public:
    PanelLotteryTab(Engine::Node& page, const PanelContext& context);

    void Bind(const Core::LotteryRules& rules);
    /// A time of 0 or less means that there is no clock.
    void Show(const std::shared_ptr<const Core::LotterySnapshot>& lottery, std::int64_t nowSeconds);
    void SetBusy(bool busy);

private:
    void Follow();
    void DrawNumbers();
    void DrawLines();
    [[nodiscard]] bool IsDrawing() const { return _now > 0 && !Core::LotteryRules::IsSaleOpen(_now); }
    [[nodiscard]] std::string NumberTooltip(int number, int tickets) const;

    Engine::Label& _countdown;
    Engine::Label& _status;
    Engine::Node& _sale;
    Engine::Label& _info;
    Engine::Label& _tickets;
    Engine::Label& _last;
    Engine::Label& _recent;
    std::vector<UiButton*> _numbers;

    Core::LotteryRules _rules;
    std::shared_ptr<const Core::LotterySnapshot> _lottery;
    std::int64_t _now = 0;
    bool _busy = false;
    Drawn<std::shared_ptr<const Core::LotterySnapshot>, std::int64_t, bool> _drawn;
};

} // namespace Noruk::Game
