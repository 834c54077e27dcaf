#pragma once

#include "panel/kit/DragArea.h"
#include "panel/kit/Drawn.h"
#include "panel/kit/Elements.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Noruk::Game {

/// A vertical drum of stage numbers, turned by dragging, tapping or the wheel. The stage in its focus band is the
/// chosen one: the choice changes at once, and the drum eases after it.
class StageDrum final : public DragArea {
public:
    struct Stages {
        int Current = 1;
        int Highest = 1; ///< At least 1.
        int Recommended = 1;
    };
    using BossHpSource = std::function<std::int64_t(int stage)>;

    /// `onFocusChanged` runs whenever another stage is chosen.
    StageDrum(Engine::Node& parent, float top, std::function<void()> onFocusChanged);

    void BindBossHp(BossHpSource bossHp);
    /// When the hero has moved the drum jumps there, unless the player is holding it.
    void SetStages(const Stages& stages);
    void ResetFocus();
    void Turn(int rows);
    void Tick(double time);

    [[nodiscard]] const Stages& GetStages() const { return _stages; }
    [[nodiscard]] int Focus() const { return _focus; }

    [[nodiscard]] bool Contains(Engine::Vec2 screen) const override;
    void BeginDrag(Engine::Vec2 screen) override;
    void Drag(Engine::Vec2 screen) override;
    void EndDrag(Engine::Vec2 screen) override;
    void Cancel() override;

private:
    struct Row {
        Engine::Node& Rect;
        Engine::Label& Name;
        Engine::Label& Info;
        Drawn<int> DrawnStage;
    };
    struct Grip {
        float StartY = 0;
        double StartPosition = 0;
        bool Moved = false;
    };

    [[nodiscard]] float HeightAboveBand(Engine::Vec2 screen) const;
    [[nodiscard]] double Confine(double position) const;
    [[nodiscard]] std::string InfoText(int stage) const;
    void FocusNearest(double position);
    void RewriteRows();
    void PlaceRows();

    Engine::Node& _view;
    std::vector<Row> _rows;
    std::function<void()> _onFocusChanged;
    BossHpSource _bossHp;

    Stages _stages;
    int _focus = 1;
    double _position = 1; ///< The stage at the band's centre; fractional while the drum moves.
    std::optional<Grip> _grip;
    double _lastTick = 0;
};

} // namespace Noruk::Game
