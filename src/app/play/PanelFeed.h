#pragma once

#include "panel/WidgetPanel.h"
#include "session/GameSession.h"

namespace Noruk::Game {

/// Binds the panel to the session's model, and hands it the game's numbers in every frame that follows the game
/// while it is open.
class PanelFeed {
public:
    PanelFeed(WidgetPanel& panel, const GameSession& session);

    void Refresh(const RaidStatus& raid);

private:
    /// All that the stage page's explanation is made from.
    struct StageFacts {
        std::int64_t HeroDamage = 0;
        std::int64_t BossLimitDamage = 0;
        int BossAttacks = 0;
        int MaxStage = 0;
        int Recommended = 0;
        double BossSeconds = 0;

        bool operator==(const StageFacts&) const = default;
    };

    void RefreshStage();
    [[nodiscard]] std::string StageDetail(const StageFacts& facts) const;

    WidgetPanel& _panel;
    const GameSession& _session;
    StageFacts _stageDetailKey;
    std::string _stageDetail;
};

} // namespace Noruk::Game
