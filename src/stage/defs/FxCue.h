#pragma once

#include "engine/canvas/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {
class CsvTable;
}

namespace Noruk::Game {

/// The rule that places an effect; see FxPlacement.
enum class FxAnchor {
    Hero,
    Contact,
    Enemy,
    EnemyScaled,
    EnemyChest,
    EnemyGround,
    EnemyTop,
    Projectile,
    ProjectileScaled,
    ProjectileGround,
    ProjectileZigzag,
    HeroProjectile,
    HeroRise,
    EnemyFall,
    Beam,
    BeamContact,
    BeamCaps,
    BeamCapsContact,
};

/// Behind the monsters, or over the hero.
enum class FxLayer { Back, Front };

enum class FxFallStyle { Blade, Meteor, MeteorLinear, Doom };

/// How many frames an effect sheet has; throws for an unknown id.
using FrameCountOf = std::function<int(std::string_view sheetId)>;

/// One effect of a skill or a hit, a row of "SkillFx": which frames it shows when, and how it is placed.
/// Offsets, targets and arcs are in hero units, 256ths of the hero's frame, so effects grow with the hero.
struct FxCue {
    struct Step {
        int Frame = 0;
        float End = 0; ///< seconds from the cue's start
    };

    std::string Id;
    std::string SkillId;
    std::string SheetId;
    std::string MaskSheetId;     ///< drawn over the frames in the element's or the skin's colour; may be empty
    bool RequireElement = false; ///< played only by a skill that has an element

    int StartSlot = 0;
    int StopSlot = -1; ///< negative: the cue ends after one cycle
    float DelaySeconds = 0;
    bool Loop = false;
    std::vector<Step> Steps; ///< never empty

    FxAnchor Anchor = FxAnchor::Enemy;
    FxLayer Layer = FxLayer::Front;
    Engine::Vec2 Offset;
    Engine::Vec2 Target;
    Engine::Vec2 Pivot = Engine::Anchor::Center;
    float Scale = 1;
    bool BossScale = false; ///< the frames grow with an elite enemy
    bool FlipX = false;
    bool FlipY = false;
    float Midpoint = 0.5F; ///< how much of a flight is done at half its life; a zigzag's share of the cycle
    float ArcHeight = 0;
    float TileWidth = 0; ///< limits a beam's length
    FxFallStyle FallStyle = FxFallStyle::Blade;
    bool HoldsAtTop = false;

    [[nodiscard]] static FxCue FromTable(const Core::CsvTable& table, int row, const FrameCountOf& frameCountOf);
    /// A strip played once, in order, in the middle of the enemy.
    [[nodiscard]] static FxCue Hit(std::string_view sheetId, int frameCount, float secondsPerFrame);

    /// The seconds of one pass through the steps.
    [[nodiscard]] float Cycle() const { return Steps.back().End; }
    [[nodiscard]] float FirstFrameSeconds() const { return Steps.front().End; }
    [[nodiscard]] bool IsBeam() const { return Anchor >= FxAnchor::Beam; }

    /// The strip's frame to show, or -1 for none.
    [[nodiscard]] int FrameAt(float age, float life) const;
    /// How much of a flight's path is behind it.
    [[nodiscard]] float FlightAt(float age, float life) const;
    /// How much of a fall is behind it.
    [[nodiscard]] float FallAt(float age) const;
};

} // namespace Noruk::Game
