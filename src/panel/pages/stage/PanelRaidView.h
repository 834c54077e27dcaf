#pragma once

#include "panel/RaidStatus.h"
#include "panel/kit/Drawn.h"
#include "panel/kit/PanelContext.h"
#include "panel/kit/ProgressBar.h"

namespace Noruk::Game {

/// Today's raid: the boss, the player's record, the runs that are left and the start button, which counts down while
/// a run lasts. It keeps up while hidden.
class PanelRaidView {
public:
    /// Fills the page from `top` down.
    PanelRaidView(Engine::Node& page, float top, const PanelContext& context);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    void SetStatus(const RaidStatus& status);

private:
    void DrawBoss(const Core::MonsterInfo* boss);
    void DrawFacts(const RaidStatus& status);
    void DrawRun(const RaidStatus& status, int secondsLeft);
    void DrawOffer(const RaidStatus& status);

    SheetLibrary& _sheets;
    Engine::Node& _root;
    Engine::Image& _portrait;
    Engine::Label& _name;
    Engine::Label& _hp;
    Engine::Label& _record;
    Engine::Label& _rules;
    Engine::Label& _entries;
    ProgressBar _bar;
    UiButton& _start;

    std::string _portraitSheet;
    Drawn<const Core::MonsterInfo*> _drawnBoss;
    Drawn<std::int64_t, std::int64_t, std::int64_t, std::int64_t, int, int> _drawnFacts;
    Drawn<std::string, int, std::int64_t, std::int64_t> _drawnRun;
    Drawn<int, int, std::int64_t> _drawnOffer;
};

} // namespace Noruk::Game
