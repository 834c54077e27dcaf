#include "stage/actors/CounterStrike.h"

#include <algorithm>
#include <utility>

namespace Noruk::Game {
namespace {

/// Lets the hero's own blow be seen first.
constexpr double Delay = 0.15;
constexpr float Fps = 10;
constexpr float LungePixels = 4;

} // namespace

void CounterStrike::SetLook(const Sheet& frames, const MonsterAttackMotion* motion) {
    _frames = frames;
    _motion = motion;
}

void CounterStrike::Queue(std::int64_t monsterNumber, std::int64_t loss, double now) {
    if (!_pending || monsterNumber != _monsterNumber) {
        _start = std::max(now + Delay, _start + Duration());
        _monsterNumber = monsterNumber;
        _pending = true;
    }
    Base::AddTo(_loss, loss);
}

void CounterStrike::Cancel() {
    _start = Timeline::Never;
    _pending = false;
    _loss = 0;
}

std::int64_t CounterStrike::TakeLandedLoss(double now) {
    if (!_pending || Timeline::Age(now, _start) < Impact()) {
        return 0;
    }
    _pending = false;
    return std::exchange(_loss, 0);
}

std::optional<CounterStrike::Pose> CounterStrike::PoseOf(std::int64_t monsterNumber, double now) const {
    const float t = Timeline::Age(now, _start);
    if (monsterNumber != _monsterNumber || _frames.IsEmpty() || !Timeline::During(t, 0, Duration())) {
        return std::nullopt;
    }
    if (!_motion) {
        return Pose{Timeline::Once(_frames, t, Fps), {t >= Impact() ? -LungePixels : 0, 0}};
    }
    const MonsterAttackMotion::Key& key = _motion->Sample(t);
    return Pose{_frames.Clamped(key.Pose), {static_cast<float>(key.X), static_cast<float>(key.Y)}};
}

float CounterStrike::Duration() const {
    return _motion ? _motion->Duration : static_cast<float>(_frames.Count()) / Fps;
}

float CounterStrike::Impact() const {
    return _motion ? _motion->Impact : static_cast<float>(std::max(0, _frames.Count() - 1)) / Fps;
}

} // namespace Noruk::Game
