#include "panel/pages/pet/Incubator.h"

#include "base/Text.h"
#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"

#include <cmath>

namespace Noruk::Game {

namespace {

constexpr float BarWidth = 100;

std::string PassiveSummary(const Core::BattlePetBook& book) {
    const Core::EffectTotals totals = book.Passives();
    std::vector<std::string> passives;
    for (int kind = 0; kind < Core::EffectTotals::EffectCount; ++kind) {
        const auto effect = static_cast<Core::PetEffect>(kind);
        if (totals.Total(effect) > 0) {
            passives.push_back(WidgetMenu::PetEffectText(effect, totals.Total(effect)));
        }
    }
    return (passives.empty() ? L::T("패시브 없음") : L::T("패시브 합계  ") + Base::Join(passives, ", ")) +
           (book.CodexBonus() > 0 ? L::T("\n도감 보상 공격력 +") + ShortPercent(book.CodexBonus()) : "");
}

} // namespace

Incubator::Incubator(Engine::Node& parent, const PanelContext& context)
    : _button(context.Buttons.Add(parent, "Incubator",
                                  {.At = Spot::TopRight(0, 26, Width, 38), .Kind = UiButton::Kind::Flat})),
      _progress(_button.Rect(), "ProgressTrack", Spot::TopCenter(29, BarWidth, 4), PanelUi::Success) {
    Spot::Row(0, 0, 0, 23).ApplyTo(_button.LabelNode());
    _button.LabelNode().SetAlignment(Engine::Align::Right);
}

void Incubator::Draw(const Core::BattlePetBook& book, double eggDropChance) {
    _progress.SetFraction(std::nearbyint(book.IncubationProgress() * BarWidth) / BarWidth);
    if (const Core::BattlePetInfo* egg = book.Incubating()) {
        _button.SetLabel(L::T("부화 ") + Base::Format("{0}/{1}", book.IncubationPresses(), book.HatchPresses()));
        _button.SetHint(L::F("{0} 부화 중  알 {1}개", egg->EggName(), book.TotalEggs()));
        _button.SetTooltip(L::F("{0} 부화 중\n{1} / {2} 누름\n알 {3}개\n", egg->EggName(), book.IncubationPresses(),
                                book.HatchPresses(), book.TotalEggs()) +
                           PassiveSummary(book));
    } else {
        const std::string chance = WidgetMenu::Percent(eggDropChance);
        _button.SetLabel(L::T("알 없음"));
        _button.SetHint(L::T("알 드롭률 ") + chance);
        _button.SetTooltip(L::T("알 없음\n몬스터 처치 시 ") + chance + L::T(" 확률로 드롭\n") +
                           Base::Grouped(book.HatchPresses()) + L::T(" 누름마다 1개 자동 부화\n") +
                           PassiveSummary(book));
    }
}

} // namespace Noruk::Game
