#include "panel/pages/pet/CompanionView.h"

#include "core/L.h"
#include "panel/pages/pet/CompanionFace.h"
#include "session/PetName.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

constexpr TileGridLayout Layout{.MaxColumns = 6, .ColumnWidth = 62, .Top = 30, .RowPitch = 82, .Height = 76, .Gap = 5};
constexpr Spot CardLabel = Spot::Row(0, 0, 55, 18);

} // namespace

CompanionView::CompanionView(Engine::Node& page, const PanelContext& context, const PetModel& model)
    : PetView(page, "CompanionView", context, Layout, CardLabel), _model(model), _draws(Rect(), context, model) {
    Grid().Pages().SetCount(static_cast<int>(model.Pets.size()));
}

void CompanionView::ShowCompanion() {
    Grid().Pages().ShowItem(_model.CompanionIndex);
    Invalidate();
}

void CompanionView::Follow() {
    if (_drawn.Update(_model.CompanionIndex, _model.Book ? _model.Book->TotalCopies() : 0, _model.Tickets)) {
        DrawTopRow();
        Grid().Show(static_cast<int>(_model.Pets.size()),
                    [this](PetCard& card, int index) { card.Show(CompanionFace(_model, index)); });
    }
    _draws.FollowGold();
}

void CompanionView::DrawTopRow() {
    const float left = _model.BattlePets ? ChipRoom : 0;
    const float room = Rect().Width() - left;
    const float taken = _draws.Draw(room);
    Spot::Row(left, std::min(taken, room), 0, TopRowHeight).ApplyTo(Title());
    DrawTitle();
}

void CompanionView::DrawTitle() {
    Engine::Label& title = Title();
    const PetDef* companion = _model.Companion();
    if (!_model.Book) {
        title.SetText(companion ? L::T("동행 중  ") + PetName(companion->Id) : L::T("동행 펫 선택"));
        return;
    }
    const auto owned = std::ranges::count_if(_model.Pets, [this](const PetDef& pet) { return _model.OwnsPet(pet); });
    const std::string count = Base::Format("{0}/{1}", owned, _model.Pets.size());
    const std::string full = companion ? PetName(companion->Id) + L::T(" 동행  ") + count : count;
    // The cards show who the companion is, so in a short row the name gives way to the count.
    const auto fits = [&title](std::string_view text) {
        return title.PreferredWidthOf(text) * SmallestFontSize / title.FontSize() <= title.Width();
    };
    title.SetText(fits(full) ? full : count);
    title.SetActive(fits(count));
}

} // namespace Noruk::Game
