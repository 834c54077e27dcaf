#include "app/play/Presenter.h"

#include "app/DriverLog.h"
#include "core/L.h"

namespace Noruk::Game {

Presenter::Presenter(Shell& shell, SheetLibrary& sheets, const StageDefinitions& definitions,
                     const GameSession& session, const Engine::Clock& clock)
    : Stage(shell.StageRoot(), shell.StageWidth(), Shell::StageHeight, sheets, definitions),
      Panel(shell.PanelRoot(), sheets, session.Gacha(), [&clock] { return clock.Now(); }),
      _definitions(definitions),
      _session(session),
      _clock(clock) {
    ShowWeapon();
    ShowPet();
    ShowBattlePet();
    Stage.Reset(session.Adventure());
}

void Presenter::Tell(std::string_view text) {
    Notice(text);
    Panel.ShowFeedback(text);
}

void Presenter::Stand(std::string_view text, double seconds) {
    Stage.StandNotice(text, _clock.RealTime(), static_cast<float>(seconds));
    Panel.ShowFeedback(text);
}

void Presenter::ShowWeapon() {
    Stage.SetWeaponSkin(_definitions.FindSkin(_session.Weapon().SkinId));
    Stage.SetHero(_definitions.HeroOrFirst(_session.Weapon().HeroId));
}

void Presenter::ShowPress(const PressOutcome& outcome) {
    const Core::PressResult& result = outcome.Result;
    if (outcome.MasteryLeveled) {
        NoticeMastery();
    }
    Stage.Apply(result, _session.Adventure(), Now(), outcome.GoldLost);
    if (result.FirstClearGold > 0) {
        Notice(L::T("최초 격파! +") + Base::Grouped(result.FirstClearGold) + L::T(" 골드"));
    }
    if (result.EggDropped) {
        NoticeEgg(*result.Target);
    }
    if (outcome.Hatched) {
        NoticeHatch(*outcome.Hatched);
    }
}

void Presenter::TickStage(double seconds) {
    Stage.SetRewardOverlayBlocked(Panel.IsOpeningBoxes());
    Stage.SetRaid(_session.Raid(), _session.RaidBoss(), _session.RaidBossHpNow(), _session.JobName());
    Stage.Tick(_session.Adventure(), _session.Save().weaponBoxes, Now(), static_cast<float>(seconds));
}

void Presenter::NoticeMastery() {
    const Core::WeaponInfo& weapon = _session.Weapon();
    Notice(weapon.Name + L::T(" 숙련도 ") + std::to_string(_session.Mastery().LevelOf(weapon)) +
           (_session.Mastery().IsMaxed(weapon) ? L::T("  최대") : ""));
}

void Presenter::NoticeEgg(const Core::MonsterInfo& target) {
    const Core::BattlePetInfo* species = _session.BattlePets().Find(target.Species());
    const std::string eggName = species ? species->EggName() : L::F("{0}의 알", target.Name);
    DriverLog.Info("알 드롭 · {0} → {1} · 알 {2}개", target.SpriteId, eggName, _session.BattlePets().TotalEggs());
    Stage.ShowEggNotice((species ? species->Name : target.Name) + L::T(" 알 +1"), Now());
    Panel.ShowFeedback(eggName + L::T(" 획득"));
}

void Presenter::NoticeHatch(const Core::HatchResult& hatched) {
    const Core::BattlePetBook& book = _session.BattlePets();
    const Core::BattlePetInfo* deployed = _session.BattlePet();
    const int species = static_cast<int>(book.All().size());

    ShowBattlePet();
    DriverLog.Info("부화 · {0} Lv {1}{2} · 도감 {3}/{4} · 데리고 다님 {5}", hatched.Pet->Id, hatched.Level,
                   hatched.IsNew() ? " (새 종)" : "", book.HatchedCount(), species, deployed ? deployed->Id : "없음");
    Panel.ShowHatchResult(hatched, hatched.Pet == deployed);
    Stage.QueueHatchReveal(hatched, hatched.Pet == deployed, book.HatchedCount(), species);
    if (hatched.IsNew()) {
        Announced.Raise(L::T("[알] ") + hatched.Pet->Name + L::T(" 부화!"));
    }
}

} // namespace Noruk::Game
