#include "stage/actors/MonsterLine.h"

#include "stage/scene/WorldScroll.h"
#include "ui/RaidBossAppearance.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

constexpr float FlinchSeconds = 0.12F;
constexpr float FlinchInterval = 0.03F;
constexpr float FlinchPixels = 2;

constexpr float BarWidth = 48;
constexpr float BarHeadGap = 3;
/// Kept free between the bar and the HUD or the stage's sides.
constexpr float BarPadding = 2;

double Share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
}

} // namespace

MonsterLine::MonsterLine(const StageLayers& layers, MonsterSheets& sheets, const StageDefinitions& definitions,
                         const RaidFight& raid)
    : _sheets(sheets),
      _definitions(definitions),
      _raid(raid),
      _upcoming(layers.Monsters, sheets),
      _ghost(layers.Monsters, sheets),
      _monster("Monster", layers.Monsters, sheets),
      _healthBar("Hp", layers.Bars, BarWidth) {}

void MonsterLine::Reset() {
    _strike.Cancel();
    _number.reset();
}

void MonsterLine::Follow(const Core::Adventure& adventure) {
    const bool raid = _raid.IsOn();
    const std::int64_t number = raid ? RaidBossNumber : adventure.State().MonsterNumber;
    if (number == _number) {
        return;
    }
    const Core::MonsterInfo& monster = raid ? RaidBossAppearance::Boss() : adventure.CurrentMonster();
    _number = number;
    _monster.Become(&monster);
    _attackFrames = raid ? MonsterSheets::Lease{} : _sheets.Attack(monster);
    _strike.SetLook(_attackFrames.Frames(), _definitions.FindMonsterAttack(monster.SpriteId));
}

void MonsterLine::Tick(const Core::Adventure& adventure, const SceneFrame& frame, RaidLook raidLook) {
    const bool raid = _raid.IsOn();
    const int stepsAhead = raid ? 0 : adventure.State().StepsToMonster;
    const float x =
        frame.ScreenX(WorldScroll::WorldAt(adventure.State().TotalSteps) + WorldScroll::WorldAt(stepsAhead));
    const float flinch = FlinchOffset(frame.Now);

    _ghost.Tick(frame, flinch);

    if (frame.Held || _monster.Frames().IsEmpty()) {
        _monster.Hide();
        _healthBar.Hide();
    } else {
        ShowMonster(x + (raid ? raidLook.EntryOffset : 0) + (stepsAhead == 0 ? flinch : 0), frame);
        FillHealthBar(adventure, raidLook.RefillFlash);
    }

    if (frame.Held || raid) {
        _upcoming.Clear();
    } else {
        _upcoming.Show(adventure, x, frame);
    }
}

bool MonsterLine::IsBusy(double now) const {
    return _ghost.IsActive() || Timeline::Age(now, _hitAt) < FlinchSeconds;
}

float MonsterLine::FlinchOffset(double now) const {
    return Timeline::Shake(Timeline::Age(now, _hitAt), FlinchSeconds, FlinchInterval, FlinchPixels);
}

void MonsterLine::ShowMonster(float x, const SceneFrame& frame) {
    const auto pose = _strike.PoseOf(*_number, frame.Now).value_or(CounterStrike::Pose{_monster.IdleFrame(frame.Now)});
    const Engine::Vec2 feet = Engine::Vec2{x, StageLayout::GroundY} + pose.Offset;
    _monster.Show(pose.Frame, feet, frame);

    // The bar follows a lunge, but not a leap.
    const auto margins = static_cast<float>(_monster.Monster()->FootMargin + _monster.Monster()->HeadMargin);
    PlaceHealthBar(feet.X, StageLayout::GroundY + pose.Frame.Height() - margins, frame);
}

void MonsterLine::PlaceHealthBar(float x, float headY, const SceneFrame& frame) {
    const float left = x - BarWidth / 2;
    if (left >= frame.Size.X) {
        _healthBar.Hide();
        return;
    }
    const float highest = frame.Size.Y - StageLayout::HudHeight - BarPadding - InkBar::Height;
    _healthBar.ShowAt({std::max(BarPadding, std::min(left, frame.Size.X - BarPadding - BarWidth)),
                       std::min(headY + BarHeadGap, highest)});
}

void MonsterLine::FillHealthBar(const Core::Adventure& adventure, float refillFlash) {
    if (_raid.IsOn()) {
        _healthBar.Fill(Share(_raid.HpLeft(), _raid.BossHp),
                        Engine::Color::Mix(UiFactory::Red, UiFactory::Paper, refillFlash));
    } else {
        _healthBar.Fill(Share(adventure.State().MonsterHp, adventure.CurrentMonsterMaxHp()),
                        _monster.Monster()->IsElite ? UiFactory::Red : UiFactory::Ink);
    }
}

} // namespace Noruk::Game
