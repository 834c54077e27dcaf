#include "panel/pages/upgrade/UpgradeRow.h"

#include "core/L.h"
#include "ui/Markup.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr float Pitch = 36;
constexpr float Height = 34;
constexpr float BarHeight = 2;
constexpr ActionRow::Layout Layout{.DetailTop = 18, .ButtonTop = 4, .ButtonSize = {72, 26}};

std::string ShortGold(std::int64_t gold) {
    return L::Compact(static_cast<double>(gold), 1, 1'000'000);
}

} // namespace

UpgradeRow::UpgradeRow(Engine::Node& page, std::string name, ButtonRegistry& buttons, std::function<void()> onBuy)
    : _row(page, std::move(name), Layout, buttons, "Buy", std::move(onBuy)),
      _savings(_row.Rect, "CostTrack", Spot::BottomRow(0, 0, BarHeight), PanelUi::Success) {
    Hide();
}

void UpgradeRow::Show(int line, const UpgradeOffer& offer, std::int64_t gold) {
    Spot::Row(0, 0, static_cast<float>(line) * Pitch, Height).ApplyTo(_row.Rect);
    _row.Rect.SetActive(true);
    _row.Title.SetText(offer.Name + " " + Markup::Size(10, Markup::Color(PanelUi::Muted, offer.Badge)));
    _row.Detail.SetText(offer.Cost ? offer.Now + " → " + Markup::Color(PanelUi::Success, offer.Next) : offer.Now);

    const std::string price = offer.Cost ? "  " + Base::Grouped(*offer.Cost) + L::T(" 골드") : "";
    _row.Button.SetTooltip(offer.Name + " " + offer.Badge + price + "\n" + offer.Explanation);
    ShowPrice(offer, gold);
}

void UpgradeRow::ShowPrice(const UpgradeOffer& offer, std::int64_t gold) {
    UiButton& buy = _row.Button;
    buy.SetInteractable(offer.Cost && gold >= *offer.Cost);
    _savings.Rect().SetActive(offer.Cost.has_value());
    if (!offer.Cost) {
        buy.SetLabel(L::T("최대"));
        buy.SetHint(offer.MaxedHint);
        return;
    }
    const std::int64_t cost = *offer.Cost;
    const std::int64_t missing = cost - std::max<std::int64_t>(0, gold);
    buy.SetLabel(ShortGold(cost));
    buy.SetHint(buy.Interactable() ? offer.ReadyHint
                                   : offer.Name + L::T("  골드 ") + Base::Grouped(missing) + L::T(" 부족"));
    _savings.SetFraction(static_cast<double>(gold) / std::max(1.0, static_cast<double>(cost)));
}

} // namespace Noruk::Game
