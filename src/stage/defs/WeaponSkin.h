#pragma once

#include "core/IdMap.h"
#include "engine/canvas/Color.h"
#include "engine/canvas/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// A weapon drawn apart from the hero's bare body, so that it can differ from the hero's own and glow. Read from
/// "WeaponSkins" and "WeaponSkinPoses". A kind names one animation: "idle", "walk", "attack" or a skill motion's.
struct WeaponSkin {
    enum class GlowKind { None, Aura, Pulse, Embers };

    /// Where the blade lies in one frame, in pixels from its top-left corner with y downward.
    struct Pose {
        Engine::Vec2 Grip;
        Engine::Vec2 Tip;
    };

    static constexpr std::string_view IdleKind = "idle";
    static constexpr std::string_view WalkKind = "walk";
    static constexpr std::string_view AttackKind = "attack";

    std::string Id;
    std::string Name; ///< already translated
    std::string HeroId;
    Engine::Color Accent; ///< of the glow, and of effects that have no element
    GlowKind Glow = GlowKind::None;
    Core::IdMap<std::vector<Pose>> Poses; ///< by kind, one for each frame

    /// In table order. Poses of an unknown skin are dropped; an accent that is no HTML colour is white.
    [[nodiscard]] static std::vector<WeaponSkin> ParseAll(std::string_view skinsCsv, std::string_view posesCsv);

    [[nodiscard]] std::string BareSheet(std::string_view kind) const;
    [[nodiscard]] std::string WeaponSheet(std::string_view kind) const;
    [[nodiscard]] std::string AuraSheet(std::string_view kind) const { return WeaponSheet(kind) + "_aura"; }
    [[nodiscard]] std::string OuterAuraSheet(std::string_view kind) const { return WeaponSheet(kind) + "_aura2"; }
    [[nodiscard]] std::string SlashSheet() const { return WeaponSheet(AttackKind) + "_slash"; }

    [[nodiscard]] bool HasKind(std::string_view kind) const { return Poses.contains(kind); }
    /// The kind of a motion named "<hero>" or "<hero>_<kind>"; it may point into the argument.
    [[nodiscard]] std::optional<std::string_view> MotionKind(std::string_view motionId) const;
    [[nodiscard]] std::optional<Pose> TryGetPose(std::string_view kind, int frame) const;
};

} // namespace Noruk::Game
