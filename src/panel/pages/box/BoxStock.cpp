#include "panel/pages/box/BoxStock.h"

#include "core/L.h"
#include "panel/reveal/ChestArt.h"
#include "session/GameSession.h"
#include "session/WidgetMenu.h"
#include "stage/kit/PropSheets.h"

namespace Noruk::Game {
namespace {

constexpr float CardHeight = 100;
constexpr int MostBoxesOnLabel = 99;

constexpr Spot TextSpot(float top, float height) {
    return Spot::Row(88, 8, top, height);
}

constexpr Spot ButtonSpot(int column) {
    return Spot::Column(column, 2, 110, 36, 8);
}

/// Returns the chest on it.
Engine::Image& AddChestCard(Engine::Node& parent, SheetLibrary& sheets) {
    Engine::Node& card = AddCard(parent, "ChestCard", Spot::Row(0, 0, 0, CardHeight), PanelUi::Border,
                                 Engine::Color::Mix(PanelUi::Background, PanelUi::Accent, 0.045F));
    AddImage(card, "Accent", Spot::TopLeft(0, 0, 3, CardHeight), PanelUi::Accent);
    AddLabel(card, "Title", {.At = TextSpot(15, 18), .Size = 13, .Color = PanelUi::Muted, .Text = L::T("무기 상자")});

    Engine::Image& chest = AddIcon(card, "Chest", Spot::TopLeft(12, 18, 64, 64));
    const Engine::Sprite closed = ChestArt(sheets).Closed;
    chest.SetSprite(closed ? closed : sheets.GetSheet(PropSheets::WeaponBox)[0]);
    return chest;
}

} // namespace

BoxStock::BoxStock(Engine::Node& page, const PanelContext& context)
    : _root(AddLayer(page, "Stock")),
      _chest(AddChestCard(_root, context.Sheets)),
      _count(AddLabel(_root, "Count", {.At = TextSpot(35, 30), .Size = 26, .MinSize = 12})),
      _hint(AddLabel(_root, "StockHint", {.At = TextSpot(70, 14), .Size = 10})),
      _openOne(context.Buttons.Add(_root, "OpenOne",
                                   {.At = ButtonSpot(0),
                                    .Kind = UiButton::Kind::Primary,
                                    .Size = 14,
                                    .Label = L::T("1개 열기"),
                                    .OnClick = context.Command(WidgetMenu::OpenBox)})),
      _openAll(context.Buttons.Add(
          _root, "OpenAll", {.At = ButtonSpot(1), .Size = 14, .OnClick = context.Command(WidgetMenu::OpenAllBoxes)})) {
    SetBoxes(0);
}

void BoxStock::SetBoxes(int boxes) {
    if (!_drawn.Update(boxes)) {
        return;
    }
    const bool any = boxes > 0;
    _chest.SetAlpha(any ? 1 : 0.4F);
    _count.SetText(Base::Grouped(boxes) + L::T("<size=12> 개</size>"));
    _hint.SetText(any ? L::T("개봉 가능") : L::T("보유 상자 없음"));
    _hint.SetColor(any ? PanelUi::Accent : PanelUi::Muted);
    OfferOne(boxes);
    OfferAll(std::min(boxes, GameSession::MostBoxesAtOnce));
}

void BoxStock::OfferOne(int boxes) {
    const bool any = boxes > 0;
    _openOne.SetInteractable(any);
    _openOne.SetHint(any ? L::T("상자 1개 개봉") : L::T("상자 없음"));
    _openOne.SetTooltip(any ? L::T("상자 1개 개봉\n더 높은 등급이면 자동 장착") : L::T("몬스터 처치 시 상자 드롭"));
}

void BoxStock::OfferAll(int boxes) {
    const bool several = boxes > 1;
    const bool numbered = several && boxes <= MostBoxesOnLabel;
    const std::string count = Base::Grouped(boxes);
    const std::string tooFew = L::T("상자 2개 이상 필요");
    _openAll.SetInteractable(several);
    _openAll.SetLabel(numbered ? L::T("모두 열기 ") + count : L::T("모두 열기"));
    _openAll.SetHint(several ? L::F("{0}개 모두 개봉", count) : tooFew);
    _openAll.SetTooltip(several ? L::F("상자 {0}개 모두 개봉", count) : tooFew);
}

} // namespace Noruk::Game
