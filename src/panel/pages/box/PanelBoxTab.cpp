#include "panel/pages/box/PanelBoxTab.h"

#include "core/L.h"

namespace Noruk::Game {

PanelBoxTab::PanelBoxTab(Engine::Node& page, const PanelContext& context, const Core::WeaponGacha& gacha)
    : _gacha(gacha),
      _stock(page, context),
      _results(page, context, gacha, [this] { ShowFace(_stock.Rect()); }),
      _reveal(AddLayer(page, "Reveal")),
      _view(AddLayer(_reveal, "Stage", Spot::Row(0, 0, 28, 164)), context.Sheets) {
    AddLabel(_reveal, "Heading",
             {.At = Spot::Row(0, 0, 0, 24), .Size = 16, .Align = Engine::Align::Center, .Text = L::T("상자 개봉")});
    context.Buttons.Add(
        _reveal, "Skip",
        {.At = Spot::Row(0, 0, 196, 28), .Label = L::T("전체 결과 보기"), .OnClick = [this] { SkipReveal(); }});
    ShowFace(_stock.Rect());
}

void PanelBoxTab::PlayResults(std::span<const BoxResult> results, double now) {
    _results.SetResults(results);
    _view.PlayBatch(results, _gacha, now);
    FollowView();
}

void PanelBoxTab::TickReveal(double now) {
    if (IsRevealing()) {
        _view.Tick(now);
        FollowView();
    }
}

void PanelBoxTab::SkipReveal() {
    if (IsRevealing()) {
        _view.Skip();
        FollowView();
    }
}

void PanelBoxTab::FollowView() {
    ShowFace(IsRevealing() ? _reveal : _results.Rect());
}

void PanelBoxTab::ShowFace(const Engine::Node& face) {
    for (Engine::Node* each : {&_stock.Rect(), &_reveal, &_results.Rect()}) {
        each->SetActive(each == &face);
    }
}

} // namespace Noruk::Game
