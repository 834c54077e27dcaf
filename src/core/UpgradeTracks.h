#pragma once

#include <cstdint>

namespace Noruk::Core {

/// What the five upgrade tracks share: levels from 0 upwards, each dearer than the last. A track holds only the rule;
/// the level and the gold belong to the save. Effects are rounded to six decimals, and a negative level acts as 0.
class UpgradeTrack {
public:
    virtual ~UpgradeTrack() = default;

    /// The price of going from `level` to the next.
    [[nodiscard]] std::int64_t Cost(int level) const;
    /// Whether there is nothing more to buy; always so for a track that is switched off.
    [[nodiscard]] virtual bool IsMaxed(int level) const = 0;
    /// Buys one level; a refusal changes nothing.
    [[nodiscard]] bool TryUpgrade(int& level, std::int64_t availableStacks, std::int64_t& spentStacks) const;

protected:
    UpgradeTrack(double costBase, double costGrowth) : _costBase(costBase), _costGrowth(costGrowth) {}

    /// A track calls this after checking its own values, whose errors go first.
    void CheckPrices() const;

private:
    double _costBase;
    double _costGrowth;
};

/// Fewer seconds between idle presses.
class IdleUpgrade final : public UpgradeTrack {
public:
    IdleUpgrade(double baseSeconds, double secondsStep, double minSeconds, double costBase, double costGrowth);

    [[nodiscard]] bool Enabled() const { return _baseSeconds > 0; }
    /// Both are 0 when idle presses are switched off.
    [[nodiscard]] double SecondsPerStack(int level) const;
    [[nodiscard]] double StacksPerSecond(int level) const;
    [[nodiscard]] bool IsMaxed(int level) const override;

private:
    double _baseSeconds;
    double _secondsStep;
    double _minSeconds;
};

/// A multiplier on the chance of a weapon box.
class DropUpgrade final : public UpgradeTrack {
public:
    DropUpgrade(double step, double maxMultiplier, double costBase, double costGrowth);

    [[nodiscard]] double Multiplier(int level) const;
    [[nodiscard]] double Chance(double baseChance, int level) const;
    [[nodiscard]] bool IsMaxed(int level) const override;

private:
    double _step;
    double _maxMultiplier;
};

/// A multiplier on damage, without a top level.
class AttackUpgrade final : public UpgradeTrack {
public:
    AttackUpgrade(double step, double costBase, double costGrowth);

    [[nodiscard]] bool Enabled() const { return _step > 0; }
    [[nodiscard]] double Multiplier(int level) const;
    [[nodiscard]] bool IsMaxed(int /*level*/) const override { return !Enabled(); }

private:
    double _step;
};

/// A bonus to the chance of a critical hit.
class CritUpgrade final : public UpgradeTrack {
public:
    CritUpgrade(double step, double maxBonus, double damage, double costBase, double costGrowth);

    [[nodiscard]] bool Enabled() const { return _step > 0 && _maxBonus > 0; }
    [[nodiscard]] double Bonus(int level) const;
    /// The least critical multiplier of a hero who has any bonus.
    [[nodiscard]] double Damage() const { return _damage; }
    [[nodiscard]] int MaxLevel() const;
    [[nodiscard]] bool IsMaxed(int level) const override;

private:
    double _step;
    double _maxBonus;
    double _damage;
};

/// One step fewer between monsters per level.
class MoveUpgrade final : public UpgradeTrack {
public:
    MoveUpgrade(int baseSteps, int minSteps, double costBase, double costGrowth);

    [[nodiscard]] int MaxLevel() const { return _baseSteps - _minSteps; }
    [[nodiscard]] int Reduction(int level) const;
    [[nodiscard]] int Steps(int level) const { return _baseSteps - Reduction(level); }
    [[nodiscard]] bool IsMaxed(int level) const override { return level >= MaxLevel() || MaxLevel() == 0; }

private:
    int _baseSteps;
    int _minSteps;
};

} // namespace Noruk::Core
