#include "core/UpgradeTracks.h"

#include "base/Math.h"
#include "core/CheckRange.h"
#include "core/UpgradeCost.h"

#include <algorithm>

namespace Noruk::Core {

namespace {

/// Caps go through this too: an effect could never reach a cap that is finer than itself.
double Rounded(double effect) {
    constexpr int Decimals = 6;
    return Base::RoundToDecimals(effect, Decimals);
}

double Gained(double step, int level) {
    return step * std::max(0, level);
}

} // namespace

std::int64_t UpgradeTrack::Cost(int level) const {
    return UpgradeCost::At(_costBase, _costGrowth, level);
}

bool UpgradeTrack::TryUpgrade(int& level, std::int64_t availableStacks, std::int64_t& spentStacks) const {
    if (IsMaxed(level) || !UpgradeCost::TryPay(Cost(level), availableStacks, spentStacks)) {
        return false;
    }
    Base::AddTo(level, 1);
    return true;
}

void UpgradeTrack::CheckPrices() const {
    CheckRange(_costBase >= 1, "costBase");
    CheckRange(_costGrowth >= 1, "costGrowth");
}

IdleUpgrade::IdleUpgrade(double baseSeconds, double secondsStep, double minSeconds, double costBase, double costGrowth)
    : UpgradeTrack(costBase, costGrowth),
      _baseSeconds(baseSeconds),
      _secondsStep(secondsStep),
      _minSeconds(std::min(minSeconds, baseSeconds)) {
    CheckRange(baseSeconds >= 0, "baseSeconds");
    CheckRange(secondsStep >= 0, "secondsStep");
    CheckRange(minSeconds > 0, "minSeconds");
    CheckPrices();
}

double IdleUpgrade::SecondsPerStack(int level) const {
    return Rounded(std::max(_minSeconds, _baseSeconds - Gained(_secondsStep, level)));
}

double IdleUpgrade::StacksPerSecond(int level) const {
    const double seconds = SecondsPerStack(level);
    return seconds > 0 ? 1 / seconds : 0;
}

bool IdleUpgrade::IsMaxed(int level) const {
    return !Enabled() || _secondsStep <= 0 || SecondsPerStack(level) <= Rounded(_minSeconds);
}

DropUpgrade::DropUpgrade(double step, double maxMultiplier, double costBase, double costGrowth)
    : UpgradeTrack(costBase, costGrowth), _step(step), _maxMultiplier(maxMultiplier) {
    CheckRange(step >= 0, "step");
    CheckRange(maxMultiplier >= 1, "maxMultiplier");
    CheckPrices();
}

double DropUpgrade::Multiplier(int level) const {
    return Rounded(std::min(_maxMultiplier, 1 + Gained(_step, level)));
}

double DropUpgrade::Chance(double baseChance, int level) const {
    return std::min(1.0, Multiplier(level) * baseChance);
}

bool DropUpgrade::IsMaxed(int level) const {
    return _step <= 0 || Multiplier(level) >= Rounded(_maxMultiplier);
}

AttackUpgrade::AttackUpgrade(double step, double costBase, double costGrowth)
    : UpgradeTrack(costBase, costGrowth), _step(step) {
    CheckRange(step >= 0, "step");
    CheckPrices();
}

double AttackUpgrade::Multiplier(int level) const {
    return Rounded(1 + Gained(_step, level));
}

CritUpgrade::CritUpgrade(double step, double maxBonus, double damage, double costBase, double costGrowth)
    : UpgradeTrack(costBase, costGrowth), _step(step), _maxBonus(maxBonus), _damage(damage) {
    CheckRange(IsChance(step), "step");
    CheckRange(IsChance(maxBonus), "maxBonus");
    CheckRange(damage >= 1, "damage");
    CheckPrices();
}

double CritUpgrade::Bonus(int level) const {
    return Rounded(std::min(_maxBonus, Gained(_step, level)));
}

int CritUpgrade::MaxLevel() const {
    constexpr double DivisionError = 1e-9;
    return Enabled() ? Base::RoundUp<int>(_maxBonus / _step - DivisionError) : 0;
}

bool CritUpgrade::IsMaxed(int level) const {
    return !Enabled() || Bonus(level) >= Rounded(_maxBonus);
}

MoveUpgrade::MoveUpgrade(int baseSteps, int minSteps, double costBase, double costGrowth)
    : UpgradeTrack(costBase, costGrowth), _baseSteps(baseSteps), _minSteps(std::min(minSteps, baseSteps)) {
    CheckRange(baseSteps >= 0, "baseSteps");
    CheckRange(minSteps >= 0, "minSteps");
    CheckPrices();
}

int MoveUpgrade::Reduction(int level) const {
    return std::clamp(level, 0, MaxLevel());
}

} // namespace Noruk::Core
