#pragma once

#include "core/JobInfo.h"
#include "core/Raid.h"
#include "engine/canvas/Label.h"
#include "ui/CardFrame.h"

#include <array>
#include <cstdint>
#include <span>

namespace Noruk::Game {

/// The colour of the job that fights at that turn of a raid.
[[nodiscard]] Engine::Color RaidJobColor(int index);

/// What a raid came to: its damage, its gold, and each of the first three jobs' share.
class RaidResultCard {
public:
    explicit RaidResultCard(Engine::Node& parent);

    /// `jobs` gives the names; a job that is not among them goes by its id.
    void Write(const Core::Raid& raid, std::span<const Core::JobInfo> jobs, std::int64_t gold, bool newBest);
    /// In the middle of an area of that size, but `lift` higher; hidden when `alpha` is 0.
    void Show(Engine::Vec2 area, float lift, float alpha);
    void Hide() { _frame.Root.SetActive(false); }

private:
    struct Column {
        Engine::Label& Job;
        Engine::Label& Damage;
        Engine::Image& BarBack;
        Engine::Image& Bar;
        float Share = 0;
    };

    [[nodiscard]] Column CreateColumn(int index) const;

    CardFrame _frame;
    Engine::Label& _title;
    Engine::Label& _score;
    Engine::Label& _gold;
    std::array<Column, 3> _columns;
};

} // namespace Noruk::Game
