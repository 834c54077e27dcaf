#pragma once

#include "stage/actors/CounterStrike.h"
#include "stage/actors/MonsterGhost.h"
#include "stage/actors/UpcomingMonsters.h"
#include "stage/defs/StageDefinitions.h"
#include "stage/hud/InkBar.h"
#include "stage/scene/RaidFight.h"
#include "stage/scene/StageLayers.h"

#include <cstdint>
#include <optional>

namespace Noruk::Game {

/// Everyone on the other side: the monster in front with its health bar, the one just killed and those still to come.
class MonsterLine {
public:
    /// How the raid's presentation moves and colours its boss.
    struct RaidLook {
        float EntryOffset = 0;
        float RefillFlash = 0;
    };

    MonsterLine(const StageLayers& layers, MonsterSheets& sheets, const StageDefinitions& definitions,
                const RaidFight& raid);

    /// Forgets the monster in front and its blow, so that the next frame shows the current one afresh.
    void Reset();
    /// Brings on the monster that the model or the raid has in front, when it is another than before.
    void Follow(const Core::Adventure& adventure);
    void Tick(const Core::Adventure& adventure, const SceneFrame& frame, RaidLook raidLook);

    /// A hit shakes whoever stands at the contact point.
    void Flinch(double now) { _hitAt = now; }
    [[nodiscard]] CounterStrike& Strike() { return _strike; }
    [[nodiscard]] MonsterGhost& Ghost() { return _ghost; }

    [[nodiscard]] bool IsOnMonster(Engine::Vec2 screen) const { return _monster.Contains(screen); }
    [[nodiscard]] bool IsBusy(double now) const;

private:
    /// No monster of the adventure has a negative number.
    static constexpr std::int64_t RaidBossNumber = -2;

    [[nodiscard]] float FlinchOffset(double now) const;
    void ShowMonster(float x, const SceneFrame& frame);
    void PlaceHealthBar(float x, float headY, const SceneFrame& frame);
    void FillHealthBar(const Core::Adventure& adventure, float refillFlash);

    MonsterSheets& _sheets;
    const StageDefinitions& _definitions;
    const RaidFight& _raid;

    UpcomingMonsters _upcoming;
    MonsterGhost _ghost;
    MonsterFigure _monster;
    InkBar _healthBar;

    std::optional<std::int64_t> _number;
    MonsterSheets::Lease _attackFrames;
    CounterStrike _strike;
    double _hitAt = Timeline::Never;
};

} // namespace Noruk::Game
