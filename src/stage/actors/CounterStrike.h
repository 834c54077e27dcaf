#pragma once

#include "stage/defs/MonsterAttackMotion.h"
#include "stage/kit/Timeline.h"

#include <cstdint>
#include <optional>

namespace Noruk::Game {

/// The monster's blow at the hero: when it starts, how it looks and what it costs as it lands. Blows that are asked
/// for before it lands become one, with their losses added up.
class CounterStrike {
public:
    struct Pose {
        Engine::Sprite Frame;
        Engine::Vec2 Offset;
    };

    /// Without a motion, the strip plays evenly and lands on its last frame.
    void SetLook(const Sheet& frames, const MonsterAttackMotion* motion);

    void Queue(std::int64_t monsterNumber, std::int64_t loss, double now);
    /// Drops the blow that has not landed, with its loss.
    void Cancel();

    /// The loss of a blow that has just landed, once; otherwise 0.
    [[nodiscard]] std::int64_t TakeLandedLoss(double now);
    /// None unless that monster is in the middle of its blow.
    [[nodiscard]] std::optional<Pose> PoseOf(std::int64_t monsterNumber, double now) const;

private:
    [[nodiscard]] float Duration() const;
    [[nodiscard]] float Impact() const;

    Sheet _frames;
    const MonsterAttackMotion* _motion = nullptr;
    std::int64_t _monsterNumber = -1;
    double _start = Timeline::Never;
    bool _pending = false;
    std::int64_t _loss = 0;
};

} // namespace Noruk::Game
