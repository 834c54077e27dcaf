#include "panel/pages/pet/BattlePetView.h"

#include "core/L.h"
#include "panel/pages/pet/BattlePetFace.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr TileGridLayout Layout{.MaxColumns = 6, .ColumnWidth = 72, .Top = 72, .RowPitch = 63, .Height = 59, .Gap = 5};
constexpr Spot CardLabel = Spot::Row(0, 0, 42, 16);
constexpr float IncubatorRoom = Incubator::Width + 6;

} // namespace

BattlePetView::BattlePetView(Engine::Node& page, const PanelContext& context, const PetModel& model)
    : PetView(page, "BattlePetView", context, Layout, CardLabel),
      _model(model),
      _deployed(AddLabel(
          Rect(), "Deployed",
          {.At = Spot::Row(0, IncubatorRoom, 26, 18), .Color = PanelUi::Success, .MinSize = SmallestFontSize})),
      _summary(AddLabel(Rect(), "BattleSummary",
                        {.At = Spot::Row(0, IncubatorRoom, 47, 16),
                         .Size = 10,
                         .Color = PanelUi::Muted,
                         .MinSize = SmallestFontSize})),
      _incubator(Rect(), context) {}

void BattlePetView::Follow() {
    const Core::BattlePetBook& book = *_model.BattlePets;
    if (_drawn.Update(_model.DeployedIndex, _model.BattlePetVersion, book.IncubationPresses())) {
        DrawHead(book);
        _incubator.Draw(book, _model.EggDropChance);
        Grid().Show(static_cast<int>(book.All().size()),
                    [this](PetCard& card, int index) { card.Show(BattlePetFace(_model, index)); });
    }
}

void BattlePetView::DrawHead(const Core::BattlePetBook& book) {
    const Core::BattlePetInfo* deployed = _model.Deployed();
    const auto passives = std::ranges::count_if(book.All(), [&book](const Core::BattlePetInfo& pet) {
        return pet.Effect != Core::PetEffect::None && book.IsHatched(pet.Id);
    });
    Title().SetText(L::T("도감 ") + Base::Format("{0}/{1}", book.HatchedCount(), book.All().size()));
    _deployed.SetText(deployed ? deployed->Name + L::T(" 출전") : L::T("출전 전투펫 없음"));
    _summary.SetText(L::F("알 {0}개  패시브 {1}종", book.TotalEggs(), passives));
}

} // namespace Noruk::Game
