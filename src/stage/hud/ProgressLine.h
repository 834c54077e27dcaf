#pragma once

#include "core/Adventure.h"
#include "engine/canvas/Label.h"
#include "stage/scene/RaidFight.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Noruk::Game {

/// The line at the top left: level, stage and the way to the boss, or how the raid stands. It is written again only
/// when one of its numbers changes.
class ProgressLine {
public:
    explicit ProgressLine(Engine::Node& layer);

    /// The raid's line shrinks rather than leave the stage's width; the field's keeps its size.
    void Tick(const Core::Adventure& adventure, const RaidFight& raid, Engine::Vec2 stageSize);

    /// The x at which the text ends at its preferred width.
    [[nodiscard]] float End() const;

private:
    struct FieldNumbers {
        int Level = 0;
        int Stage = 0;
        bool BossActive = false;
        bool BossIsTimed = false;
        int BossLeft = 0; ///< seconds when it is timed, else attacks
        bool AutoBoss = false;
        int FieldKills = 0;
        int KillsPerBoss = 0;

        [[nodiscard]] static FieldNumbers Of(const Core::Adventure& adventure);
        [[nodiscard]] std::string Text() const;
        [[nodiscard]] std::string BossText() const;
        bool operator==(const FieldNumbers&) const = default;
    };

    struct RaidNumbers {
        std::string JobName;
        int Seconds = 0;
        std::int64_t Damage = 0;
    };

    void ShowField(const FieldNumbers& numbers);
    void ShowRaid(const RaidFight& raid);

    Engine::Label& _label;
    std::variant<std::monostate, FieldNumbers, RaidNumbers> _shown;
};

} // namespace Noruk::Game
