#pragma once

#include "panel/kit/PanelPage.h"
#include "panel/pages/box/BoxStock.h"
#include "panel/pages/box/PanelBoxResults.h"
#include "panel/reveal/BoxOpenView.h"

namespace Noruk::Game {

/// The Box page, whose three faces take turns: the stock of unopened boxes, the reveal of those just opened, and the
/// list of what they held. A reveal runs only while it can be seen: leaving the page skips to the list.
class PanelBoxTab final : public PanelPage {
public:
    PanelBoxTab(Engine::Node& page, const PanelContext& context, const Core::WeaponGacha& gacha);

    [[nodiscard]] bool IsRevealing() const { return _view.IsActive(); }
    void SetBoxes(int boxes) { _stock.SetBoxes(boxes); }
    /// Replaces a running reveal. There must be at least one result.
    void PlayResults(std::span<const BoxResult> results, double now);

    void SetWidth(float width) override { _view.SetWidth(width); }
    void OnLeft() override { SkipReveal(); }
    void Tick(double time) override { TickReveal(time); }
    void Scroll(int steps) override { _results.TurnPage(steps); }

private:
    void TickReveal(double now);
    void SkipReveal();
    /// The reveal for as long as its view plays, and the list after that.
    void FollowView();
    void ShowFace(const Engine::Node& face);

    const Core::WeaponGacha& _gacha;
    BoxStock _stock;
    PanelBoxResults _results;
    Engine::Node& _reveal;
    BoxOpenView _view;
};

} // namespace Noruk::Game
