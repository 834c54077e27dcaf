#pragma once

#include "panel/kit/ActionRow.h"
#include "panel/kit/ProgressBar.h"
#include "panel/pages/upgrade/UpgradeOffer.h"

namespace Noruk::Game {

/// One offer of the Upgrade page: its value now and next, a button with the price, and a bar that fills as the gold
/// nears that price.
class UpgradeRow {
public:
    UpgradeRow(Engine::Node& page, std::string name, ButtonRegistry& buttons, std::function<void()> onBuy);

    /// `line` counts the rows shown above this one.
    void Show(int line, const UpgradeOffer& offer, std::int64_t gold);
    void Hide() { _row.Rect.SetActive(false); }

private:
    void ShowPrice(const UpgradeOffer& offer, std::int64_t gold);

    ActionRow _row;
    ProgressBar _savings;
};

} // namespace Noruk::Game
