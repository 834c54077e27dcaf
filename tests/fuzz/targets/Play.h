#pragma once

#include "fuzz/Targets.h"
#include "session/GameSession.h"
#include "support/ShippedTable.h"

namespace Noruk::Fuzz {

/// `Testing::ShippedTable`, read only once.
inline const std::string& CachedTable(std::string_view name) {
    static Core::IdMap<std::string> tables;
    const auto found = tables.find(name);
    return found != tables.end() ? found->second : tables[std::string(name)] = Testing::ShippedTable(name);
}

inline Game::GameSession OpenSession(const Game::WidgetSaveData& save, const Game::TableLoader& tables) {
    return {save, tables, Game::PetDef::ParseAll(tables("Pets")), {}, std::make_unique<Core::SeededRandom>(1)};
}

inline void Fight(Game::GameSession& session) {
    constexpr int Presses = 24;
    for (int press = 0; press < Presses; ++press) {
        session.AddPressGold(1);
        const Game::PressOutcome outcome = session.Press(press % 2 == 0);
        Require(outcome.Result.Damage >= 0 && outcome.Result.PetDamage >= 0, "no blow heals");
        Require(outcome.Result.GoldGained >= 0 && outcome.Result.ExpGained >= 0, "no reward takes away");
        session.Tick(2, 1);
        session.TickRaid(2);
    }
}

/// Runs the command, whose result says whether it was carried out.
template <class Command>
void Attempt(Game::GameSession& session, Command command) {
    session.CaptureSave();
    const Game::WidgetSaveData before = session.Save();
    if (!std::invoke(command, session)) {
        session.CaptureSave();
        Require(session.Save() == before, "a refused command changes nothing");
    }
    Require(session.Save().spentStacks >= before.spentStacks, "no purchase pays the player");
}

/// Does a little of everything that a player can do.
inline void Play(Game::GameSession& session) {
    using Game::GameSession;
    Fight(session);
    for (const auto buy : {&GameSession::UpgradeIdle, &GameSession::UpgradeDrop, &GameSession::UpgradeAttack,
                           &GameSession::UpgradeCrit, &GameSession::UpgradeMove, &GameSession::BuyWeaponBox}) {
        Attempt(session, buy);
    }
    Attempt(session, &GameSession::TryRollPet);
    Attempt(session, &GameSession::TryRollPetTicket);
    Attempt(session, [](GameSession& s) { return !s.OpenBoxes(3).Results.empty(); });
    Attempt(session, [](GameSession& s) { return s.EnhanceWeapon(s.Weapon()); });
    Attempt(session, [](GameSession& s) { return s.Fuse(s.Jobs().front(), s.Weapon().Grade); });
    Attempt(session, [](GameSession& s) { return s.SwitchJob(s.Jobs().back()); });
    Attempt(session, [](GameSession& s) { return s.ChangePet(1); });
    Attempt(session, [](GameSession& s) { return s.DeployBattlePet(0); });
    Attempt(session, [](GameSession& s) { return s.SelectStage(s.Adventure().RecommendedStage()); });
    Attempt(session, [](GameSession& s) { return s.StartRaid(20260310); });
    Fight(session);
    session.AbortRaid();
    Attempt(session, [](GameSession& s) { return s.SelectStage(s.Adventure().MaxSelectableStage()); });
    Fight(session);
}

} // namespace Noruk::Fuzz
