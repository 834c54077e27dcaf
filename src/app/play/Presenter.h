#pragma once

#include "app/shell/Shell.h"
#include "engine/Clock.h"
#include "panel/WidgetPanel.h"
#include "session/GameSession.h"
#include "stage/AdventureView.h"
#include "stage/defs/StageDefinitions.h"

namespace Noruk::Game {

/// The stage and the panel, and the ways in which the rest of the driver speaks to the player through them.
/// All that it is given must outlive it.
class Presenter {
public:
    Presenter(Shell& shell, SheetLibrary& sheets, const StageDefinitions& definitions, const GameSession& session,
              const Engine::Clock& clock);

    AdventureView Stage;
    WidgetPanel Panel;

    /// News that is worth telling the other players in the chat.
    Base::Event<const std::string&> Announced;

    [[nodiscard]] double Now() const { return _clock.Now(); }

    /// On the stage. Its time begins when it is raised: after a dialog, that is long after the frame began.
    void Notice(std::string_view text) { Stage.ShowNotice(text, _clock.RealTime()); }
    /// On the stage and in the panel's footer.
    void Tell(std::string_view text);
    /// The same, and on the stage whole and before any other notice for `seconds`.
    void Stand(std::string_view text, double seconds);

    // Each makes the stage follow a change in the session.
    void ShowWeapon();
    void ShowPet() { Stage.SetPet(_session.Pet()); }
    void ShowBattlePet() { Stage.SetBattlePet(_session.BattlePet()); }

    /// A press, with the notices of all that came of it.
    void ShowPress(const PressOutcome& outcome);
    /// `seconds` since the stage's last tick.
    void TickStage(double seconds);

    /// A card is revealing a reward; no new one is drawn until it has finished.
    [[nodiscard]] bool IsRevealing() const { return Stage.IsRevealingReward() || Panel.IsOpeningBoxes(); }

private:
    void NoticeMastery();
    void NoticeEgg(const Core::MonsterInfo& target);
    void NoticeHatch(const Core::HatchResult& hatched);

    const StageDefinitions& _definitions;
    const GameSession& _session;
    const Engine::Clock& _clock;
};

} // namespace Noruk::Game
