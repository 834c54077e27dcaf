#include "panel/SessionBinding.h"

#include "panel/SpecSheet.h"
#include "panel/WidgetPanel.h"
#include "session/GameSession.h"

namespace Noruk::Game {

void BindSession(WidgetPanel& panel, const GameSession& session) {
    panel.BindGame(session.Weapons(), session.Adventure(), session.Idle(), session.Pets());
    panel.BindDrop(session.Drop(), session.BoxDropChance(), session.BoxEliteDropChance());
    panel.BindShop(session.Attack(), session.Move(), session.BoxShop(), session.Crit());
    panel.BindPets(session.PetBook(), session.PetGacha(), session.PetCodexShare());
    panel.BindBattlePets(session.BattlePets(), session.Adventure().EggDropChance(1, false));
    panel.BindJobs(session.Jobs(), session.Codex());
    panel.BindMastery(session.Mastery(), session.MasteryShare());
    panel.BindEnhance(session.Enhance());
    panel.BindRaidRewards(session.RaidRankRewards());
    panel.BindPetTickets(session.PetTicketEggChance());
    panel.BindMail([&session](const Core::MailReward& reward) { return session.RewardName(reward); });
    panel.SpecSource = [&session] { return SpecSheet::Build(session); };
}

} // namespace Noruk::Game
