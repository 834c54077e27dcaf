#include "panel/pages/pet/PetDrawButtons.h"

#include "base/Text.h"
#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float RollWidth = 104;
constexpr float TicketWidth = 86;
constexpr float Height = 24;
constexpr float Gap = 4;

std::string ChanceList(const Core::PetGacha& gacha) {
    std::vector<std::string> chances;
    for (const Core::WeaponGrade grade : gacha.Grades()) {
        chances.push_back(gacha.GradeName(grade) + " " + WidgetMenu::Percent(gacha.Chance(grade)));
    }
    return Base::Join(chances, ", ");
}

std::string CopyLine(const Core::PetBook& book) {
    if (book.MaxLevel() <= 0) {
        return L::T("\n중복 펫은 보관");
    }
    return L::T("\n중복 시 Lv +1 (최대 ") + std::to_string(book.MaxLevel()) + L::T("), 레벨마다 효과 +") +
           ShortPercent(book.EffectPerLevel());
}

} // namespace

PetDrawButtons::PetDrawButtons(Engine::Node& parent, const PanelContext& context, const PetModel& model)
    : _model(model),
      _roll(context.Buttons.Add(parent, "Roll",
                                {.Kind = UiButton::Kind::Primary, .OnClick = context.Command(WidgetMenu::RollPet)})),
      _ticket(context.Buttons.Add(
          parent, "Ticket", {.Kind = UiButton::Kind::Card, .OnClick = context.Command(WidgetMenu::RollPetTicket)})) {}

float PetDrawButtons::Draw(float room) {
    _roll.Rect().SetActive(_model.Book != nullptr);
    _ticket.Rect().SetActive(_model.Book && _model.Tickets > 0);
    if (!_model.Book) {
        return 0;
    }
    const Core::PetBook& book = *_model.Book;
    std::string ticketTooltip = L::F("펫 뽑기권 {0}장\n레이드 랭킹 보상\n전투펫 알 {1} 또는 동행 펫 뽑기",
                                     _model.Tickets, WidgetMenu::Percent(_model.TicketEggChance));
    if (book.AllMaxed()) {
        _price.reset();
        _roll.SetLabel(L::T("모두 최대"));
        _roll.SetTooltip(L::T("모든 펫 최대 레벨"));
        ticketTooltip += L::T("\n동행 펫 모두 최대, 항상 알");
    } else {
        _price = _model.Gacha->CostAt(book.RegisteredCount());
        _roll.SetLabel(L::T("뽑기 ") + Base::Grouped(*_price));
        _roll.SetTooltip(Base::Grouped(*_price) + L::T(" 골드\n") + ChanceList(*_model.Gacha) + CopyLine(book) +
                         L::T("\n도감이 늘수록 가격 상승"));
    }
    _ticket.SetLabel(L::T("뽑기권 ×") + std::to_string(_model.Tickets));
    _ticket.SetTooltip(ticketTooltip);
    return Place(room);
}

void PetDrawButtons::FollowGold() {
    _roll.SetInteractable(_price && _model.Gold >= *_price);
}

float PetDrawButtons::Place(float room) {
    const bool both = _ticket.Rect().IsActive();
    const float squeeze = std::min(1.0F, both ? (room - Gap) / (RollWidth + TicketWidth) : room / RollWidth);
    const float roll = std::floor(RollWidth * squeeze);
    const float ticket = std::floor(TicketWidth * squeeze);
    Spot::TopRight(0, 0, roll, Height).ApplyTo(_roll.Rect());
    Spot::TopRight(roll + Gap, 0, ticket, Height).ApplyTo(_ticket.Rect());
    return roll + Gap + (both ? ticket + Gap : 0);
}

} // namespace Noruk::Game
