#include "app/play/AwayTime.h"

#include "app/DriverLog.h"
#include "app/DurationText.h"
#include "base/Math.h"
#include "core/L.h"

namespace Noruk::Game {

namespace {

std::int64_t Whole(double seconds) {
    return Base::SaturatingCast<std::int64_t>(seconds);
}

Core::SavedIdleTime SavedTimes(const WidgetSaveData& save, double extraDebtSeconds) {
    return {.PcSeconds = save.lastSeenUnixSeconds,
            .ServerSeconds = save.lastSeenServerSeconds,
            .UnverifiedLiveSeconds = save.unverifiedLiveSeconds,
            .UnverifiedGrantedSeconds = save.unverifiedGrantedSeconds,
            .DebtSeconds = save.idleDebtSeconds + extraDebtSeconds};
}

std::string Describe(const CatchUpSummary& summary) {
    const auto mention = [](const std::string& label, std::int64_t count) {
        return count > 0 ? label + std::to_string(count) : "";
    };
    return L::T("Noruk 골드 +") + std::to_string(Base::SaturatingAdd(summary.Gold, summary.KillGold)) +
           mention(L::T("  스테이지 +"), summary.StageAfter - summary.StageBefore) +
           mention(L::T("  반격 -"), summary.GoldLost) + mention(L::T("  상자 +"), summary.Boxes) +
           mention(L::T("  알 +"), summary.Eggs) + mention(L::T("  부화 "), summary.Hatched);
}

} // namespace

AwayTime::AwayTime(GameSession& session, Presenter& presenter, const Engine::Clock& clock, Platform::Desktop& desktop,
                   double extraDebtSeconds)
    : _session(session),
      _presenter(presenter),
      _clock(clock),
      _desktop(desktop),
      _startUptime(Uptime()),
      _ledger(SavedTimes(session.Save(), extraDebtSeconds), session.OfflineMaxSeconds(), clock.UnixSeconds(),
              _startUptime) {
    if (DebtSeconds() > 0) {
        DriverLog.Info("Noruk 쉬는 중 — 당겨 받은 시간 {0}초가 남았다", Whole(DebtSeconds()));
        _presenter.Notice(L::T("Noruk 정지  ") + DurationText(DebtSeconds()) + L::T(" 남음"));
    }
}

void AwayTime::SettleOfflineTime(const ServerClock& server) {
    if (server.Seconds && !_ledger.HasServerTime()) {
        const double before = DebtSeconds();
        const double granted = _ledger.SyncServer(*server.Seconds, Uptime());
        _session.SetDirty(true);
        ReportIdleDebt(before);
        CatchUp(granted, L::T("서버 시각"));
    } else if (_ledger.Pending() && (!server.MayStillCome || Uptime() - _startUptime >= ServerTimeWaitSeconds)) {
        const double granted = _ledger.SettleWithPcClock();
        _session.SetDirty(true);
        CatchUp(granted, L::T("PC 시계"));
    }
}

double AwayTime::Elapse(double seconds) {
    const double before = DebtSeconds();
    const double granted = _ledger.Elapse(seconds);
    if (before > 0) {
        _session.SetDirty(true);
        ReportIdleDebt(before);
    }
    return granted;
}

void AwayTime::WakeUp(double seconds) {
    InterruptRaid();
    CatchUp(seconds, L::T("절전"));
}

std::int64_t AwayTime::BestKnownTime() const {
    return _ledger.HasServerTime() ? _ledger.LastSeenServerSeconds(Uptime()) : PcSeconds();
}

void AwayTime::Capture(WidgetSaveData& save) const {
    const double uptime = Uptime();
    // The last run's mark must survive until the time since it has been settled.
    if (!_ledger.Pending()) {
        save.lastSeenUnixSeconds = PcSeconds();
    }
    save.lastSeenServerSeconds = _ledger.LastSeenServerSeconds(uptime);
    save.unverifiedLiveSeconds = _ledger.UnverifiedLiveSeconds(uptime);
    save.unverifiedGrantedSeconds = _ledger.UnverifiedGrantedSeconds();
    save.idleDebtSeconds = DebtSeconds();
    save.savedUnixSeconds = PcSeconds();
}

void AwayTime::InterruptRaid() {
    if (_session.Raid().Active()) {
        _session.AbortRaid();
        _presenter.ShowWeapon();
        _presenter.Notice(L::T("레이드 중단"));
    }
}

void AwayTime::CatchUp(double seconds, std::string_view source) {
    if (seconds <= 0) {
        return;
    }
    InterruptRaid();
    const CatchUpSummary summary = _session.CatchUp(seconds);
    if (summary.Gold <= 0) {
        return;
    }

    _presenter.Stage.Reset(_session.Adventure());
    _presenter.ShowBattlePet();
    _presenter.Notice(Describe(summary));
    DriverLog.Info("Noruk 따라잡기 {0}초 → 골드 {1} + 처치 골드 {2} · 반격으로 잃음 {3} · 처치 {4} · 스테이지 {5}→{6} "
                   "· 상자 {7} · 알 {8} · 부화 {9} ({10})",
                   Whole(seconds), summary.Gold, summary.KillGold, summary.GoldLost, summary.Kills, summary.StageBefore,
                   summary.StageAfter, summary.Boxes, summary.Eggs, summary.Hatched, source);
}

void AwayTime::ReportIdleDebt(double before) {
    const double debt = DebtSeconds();
    if (debt > before) {
        DriverLog.Info(
            "Noruk 시간 빚 +{0}초 — PC 시계로 받은 Noruk 시간이 서버 시각으로 잰 것보다 많다 · 남은 빚 {1}초",
            Whole(debt - before), Whole(debt));
        _presenter.Tell(L::T("시계 오차로 Noruk ") + DurationText(debt) + L::T(" 정지"));
    } else if (before > 0 && debt <= 0) {
        DriverLog.Info("Noruk 시간 빚을 다 갚았다 — Noruk가 다시 쌓인다");
        _presenter.Tell(L::T("Noruk 재개"));
    }
}

std::int64_t AwayTime::PcSeconds() const {
    return Whole(_clock.UnixSeconds());
}

} // namespace Noruk::Game
