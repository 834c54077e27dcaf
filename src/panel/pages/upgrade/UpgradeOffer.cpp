#include "panel/pages/upgrade/UpgradeOffer.h"

#include "base/Calendar.h"
#include "base/Math.h"
#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

using Base::Format;
using Base::FormatNumber;

/// The next purchase on a track.
struct Step {
    Step(const Core::UpgradeTrack& track, int level) : From(std::max(0, level)), To(Base::SaturatingAdd(From, 1)) {
        if (!track.IsMaxed(From)) {
            Cost = track.Cost(From);
        }
    }

    [[nodiscard]] std::string Badge() const { return Format("Lv.{0}", From); }
    [[nodiscard]] std::string Badge(int maxLevel) const { return Format("Lv.{0}/{1}", From, maxLevel); }
    /// What follows a present value in an explanation.
    [[nodiscard]] std::string Then(const std::string& next) const { return Cost ? " → " + next : L::T("  최대"); }

    int From;
    int To;
    std::optional<std::int64_t> Cost;
};

UpgradeOffer IdleOffer(const UpgradeModel& model) {
    const Step step(model.Idle, model.Progress.IdleLevel);
    const auto interval = [&](int level) {
        return L::F("{0}초", FormatNumber(model.Idle.SecondsPerStack(level), "0.00"));
    };
    const auto hourly = [&](int level) {
        return Base::Grouped(model.Idle.StacksPerSecond(level) * Base::SecondsPerHour);
    };
    return {.Name = L::T("Noruk"),
            .Badge = step.Badge(),
            .Now = interval(step.From),
            .Next = interval(step.To),
            .Cost = step.Cost,
            .MaxedHint = L::T("Noruk 강화 최대"),
            .ReadyHint = L::T("자동 골드 획득 속도 증가"),
            .Explanation = L::T("시간당 ") + hourly(step.From) + L::T(" 골드") + step.Then(hourly(step.To)) +
                           L::T("\nNoruk 간격 감소")};
}

UpgradeOffer DropOffer(const UpgradeModel& model) {
    const Step step(*model.Drop, model.Progress.DropLevel);
    const auto chance = [&](double base, int level) { return WidgetMenu::Percent(model.Drop->Chance(base, level)); };
    return {.Name = L::T("드롭"),
            .Badge = step.Badge(),
            .Now = L::T("상자 ") + chance(model.NormalDropChance, step.From),
            .Next = chance(model.NormalDropChance, step.To),
            .Cost = step.Cost,
            .MaxedHint = L::T("드롭 강화 최대"),
            .ReadyHint = L::T("상자 드롭률 증가"),
            .Explanation = L::T("정예 ") + chance(model.EliteDropChance, step.From) +
                           step.Then(chance(model.EliteDropChance, step.To)) + L::T("\n등급 확률은 변하지 않음")};
}

UpgradeOffer AttackOffer(const UpgradeModel& model) {
    const Step step(*model.Attack, model.Progress.AttackLevel);
    const double now = model.Attack->Multiplier(step.From);
    const double next = model.Attack->Multiplier(step.To);
    const double total = model.Adventure.Modifiers().DamageMultiplier;
    const auto gain = [](double multiplier) { return Format("+{0:0}%", (multiplier - 1) * 100); };
    return {.Name = L::T("공격력"),
            .Badge = step.Badge(),
            .Now = gain(now),
            .Next = gain(next),
            .Cost = step.Cost,
            .ReadyHint = L::T("모든 피해 증가"),
            .Explanation = L::T("피해 ×") + Format("{0:0.00} → ×{1:0.00}", total, next * total / now) +
                           L::T("\n영구 적용, 최대 없음")};
}

UpgradeOffer CritOffer(const UpgradeModel& model) {
    const Step step(*model.Crit, model.Progress.CritLevel);
    const Core::JobInfo* job = model.Adventure.CurrentJob();
    const double damage = std::max(job ? job->CritDamage : 1, model.Crit->Damage());
    const auto chance = [&](int level) {
        return ShortPercent(std::min(1.0, (job ? job->CritChance : 0) + model.Crit->Bonus(level)));
    };
    return {.Name = L::T("치명타"),
            .Badge = step.Badge(model.Crit->MaxLevel()),
            .Now = chance(step.From),
            .Next = chance(step.To),
            .Cost = step.Cost,
            .MaxedHint = L::T("치명타 강화 최대"),
            .ReadyHint = L::T("치명타 확률 증가"),
            .Explanation = L::T("치명타 피해 ×") + FormatNumber(damage, "0.##") + L::T("\n클릭 공격 +") +
                           FormatNumber(model.Adventure.ClickCritBonus() * 100, "0.#") +
                           L::T("%p\n직업 치명타에 더해짐")};
}

UpgradeOffer MoveOffer(const UpgradeModel& model) {
    const Step step(*model.Move, model.Progress.MoveLevel);
    return {.Name = L::T("이동"),
            .Badge = step.Badge(model.Move->MaxLevel()),
            .Now = L::F("{0}걸음", model.Move->Steps(step.From)),
            .Next = L::F("{0}걸음", model.Move->Steps(step.To)),
            .Cost = step.Cost,
            .MaxedHint = L::T("이동 강화 최대"),
            .ReadyHint = L::T("몬스터 사이 걸음 감소"),
            .Explanation = L::T("몬스터 사이 걸음 감소")};
}

UpgradeOffer BoxOffer(const UpgradeModel& model) {
    return {.Name = L::T("무기 상자"),
            .Badge = L::T("보유 ") + std::to_string(std::max(0, model.Progress.Boxes)),
            .Now = L::T("모든 직업의 무기"),
            .Next = L::T("+1개"),
            .Cost = model.BoxShop->Cost(),
            .ReadyHint = L::T("무기 상자 1개 구매"),
            .Explanation = L::T("드롭 상자와 같은 상자\n가격 고정")};
}

} // namespace

std::optional<UpgradeOffer> UpgradeOffer::Of(UpgradeMode mode, const UpgradeModel& model) {
    const auto offerIf = [&](bool offered, auto describe) {
        return offered ? std::optional(describe(model)) : std::nullopt;
    };
    switch (mode) {
    case UpgradeMode::Idle: return IdleOffer(model);
    case UpgradeMode::Drop: return offerIf(model.Drop != nullptr, DropOffer);
    case UpgradeMode::Attack: return offerIf(model.Attack && model.Attack->Enabled(), AttackOffer);
    case UpgradeMode::Crit: return offerIf(model.Crit && model.Crit->Enabled(), CritOffer);
    case UpgradeMode::Move: return offerIf(model.Move && model.Move->MaxLevel() > 0, MoveOffer);
    case UpgradeMode::Box: return offerIf(model.BoxShop && model.BoxShop->Enabled(), BoxOffer);
    }
    return std::nullopt;
}

bool CanUpgrade(const UpgradeModel& model) {
    const UpgradeProgress& progress = model.Progress;
    const auto affords = [&](const Core::UpgradeTrack* track, int level) {
        return track && level >= 0 && !track->IsMaxed(level) && progress.Gold >= track->Cost(level);
    };
    return affords(&model.Idle, progress.IdleLevel) || affords(model.Drop, progress.DropLevel) ||
           affords(model.Attack, progress.AttackLevel) || affords(model.Crit, progress.CritLevel) ||
           affords(model.Move, progress.MoveLevel);
}

} // namespace Noruk::Game
