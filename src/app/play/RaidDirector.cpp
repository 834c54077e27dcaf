#include "app/play/RaidDirector.h"

#include "app/DriverLog.h"
#include "core/L.h"
#include "ui/RaidBossAppearance.h"

namespace Noruk::Game {

void RaidDirector::StartRaid() {
    const Core::RaidLedger& ledger = _session.RaidLedger();
    const int day = RaidDay();
    if (_session.Raid().Active()) {
        _presenter.Tell(L::T("레이드 진행 중"));
    } else if (ledger.DailyEntries() <= 0) {
        _presenter.Tell(L::T("레이드 없음"));
    } else if (ledger.EntriesLeft(day) <= 0) {
        _presenter.Tell(L::F("오늘 레이드 종료  자정 {0}회", ledger.DailyEntries()));
    } else if (!_session.StartRaid(day)) {
        _presenter.Tell(L::T("레이드를 시작할 수 없습니다"));
    } else {
        ShowStart(day);
    }
}

void RaidDirector::TickRaid(double seconds) {
    const Core::Raid& raid = _session.Raid();
    if (!raid.Active()) {
        return;
    }
    const RaidStep step = _session.TickRaid(seconds);
    if (step.Tick == Core::RaidTick::Finished) {
        ShowFinish(step);
        _saves.Persist();
    } else if (step.Tick == Core::RaidTick::JobChanged) {
        _presenter.ShowWeapon();
        _presenter.Stage.ShowRaidJob(_session.JobName(), raid.JobIndex(), static_cast<int>(raid.Jobs().size()),
                                     _presenter.Now());
        _presenter.Notice(std::string(_session.JobName()) + L::T(" 차례!"));
    }
}

int RaidDirector::RaidDay() const {
    const std::int64_t now = _time.BestKnownTime();
    if (!_dayOfSecond || _dayOfSecond->first != now) {
        _dayOfSecond.emplace(now, Core::RaidLedger::DayOf(now));
    }
    return _dayOfSecond->second;
}

RaidStatus RaidDirector::RaidStatusNow() const {
    const Core::Raid& raid = _session.Raid();
    const Core::RaidLedger& ledger = _session.RaidLedger();
    return {.DailyEntries = ledger.DailyEntries(),
            .EntriesLeft = ledger.EntriesLeft(RaidDay()),
            .Best = ledger.Best(),
            .Last = ledger.Last(),
            .Runs = ledger.Runs(),
            .Boss = &RaidBossAppearance::Boss(),
            .BossHp = _session.RaidBossHpNow(),
            .GoldPerBossHp = ledger.GoldPerBossHp(),
            .GoldMaxBossHp = ledger.GoldMaxBossHp(),
            .SecondsPerJob = raid.SecondsPerJob(),
            .JobCount = static_cast<int>(raid.Jobs().size()),
            .Active = raid.Active(),
            .JobName = std::string(raid.Active() ? _session.JobName() : ""),
            .JobIndex = raid.JobIndex(),
            .JobTimeLeft = raid.JobTimeLeft(),
            .Damage = raid.TotalDamage(),
            .GoldPreview = _session.RaidGoldPreview()};
}

void RaidDirector::ShowStart(int day) {
    const Core::RaidLedger& ledger = _session.RaidLedger();
    _presenter.Panel.Close();
    _presenter.ShowWeapon();
    _presenter.Stage.StartRaidPresentation(_session.Raid(), _session.RaidBoss(), _session.RaidBossHpNow(),
                                           _session.JobName(), _presenter.Now());
    DriverLog.Info("레이드 시작 · 보스 {0} · 기준 체력 {1} · 오늘 남은 {2}/{3}", _session.RaidBoss()->SpriteId,
                   _session.RaidBossHpNow(), ledger.EntriesLeft(day), ledger.DailyEntries());
    _presenter.Notice(
        L::F("레이드 시작! {0} {1}초", _session.JobName(), Base::FormatNumber(_session.Raid().SecondsPerJob(), "0.#")));
}

void RaidDirector::ShowFinish(const RaidStep& step) {
    const Core::Raid& raid = _session.Raid();
    _presenter.ShowWeapon();
    _presenter.Stage.FinishRaidPresentation(raid, _session.Jobs(), step.Gold, step.NewBest, _presenter.Now());
    DriverLog.Info("레이드 끝 · 피해 {0} · 공격 {1} · +{2} 골드{3} · 최고 {4}", raid.TotalDamage(), raid.Attacks(),
                   step.Gold, step.NewBest ? " · 최고" : "", _session.RaidLedger().Best());
    _presenter.Tell(L::T("레이드 종료  피해 ") + Base::Grouped(raid.TotalDamage()) + "  +" + Base::Grouped(step.Gold) +
                    L::T(" 골드") + (step.NewBest ? L::T("  최고 기록!") : ""));
}

} // namespace Noruk::Game
