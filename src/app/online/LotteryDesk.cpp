#include "app/online/LotteryDesk.h"

#include "app/DriverLog.h"
#include "core/L.h"

namespace Noruk::Game {

LotteryDesk::LotteryDesk(CloudAccount& account, UnheardCalls& unheard, const Core::LotteryRules& rules,
                         std::function<std::int64_t()> nowSeconds, GameSession& session, Presenter& presenter,
                         SaveWriter& saves)
    : _guard(account.Guard),
      _rules(rules),
      _nowSeconds(std::move(nowSeconds)),
      _session(session),
      _presenter(presenter),
      _saves(saves),
      _cloud(account.Cloud),
      _lottery(account.Connection.Services(), unheard, _nowSeconds,
               [this](const LotteryRefund& refund) { return GiveBack(refund); }) {
    _listening += _lottery.Settled.Subscribe(
        [this](const Core::LotteryResult& result) { _presenter.Notice(L::T("복권 ") + result.Describe()); });
}

void LotteryDesk::Tick(double now) {
    WidgetPanel& panel = _presenter.Panel;
    _lottery.Tick(now);
    if (panel.IsShowingLottery()) {
        _lottery.WantRefresh(now);
    }
    panel.SetLottery(_lottery.Snapshot(), _nowSeconds());
    panel.SetLotteryBusy(_lottery.IsBuying());
}

void LotteryDesk::BuyLottery(int number) {
    WidgetPanel& panel = _presenter.Panel;
    if (!_guard.MaySave()) {
        return panel.ShowFeedback(_guard.StatusText());
    }
    if (!_rules.Enabled()) {
        return panel.ShowFeedback(L::T("판매 중지"));
    }
    if (!Core::LotteryRules::IsSaleOpen(_nowSeconds())) {
        return panel.ShowFeedback(L::T("추첨 중, 1분부터 판매"));
    }
    if (_lottery.IsBuying()) {
        return;
    }
    if (!_session.PayGold(_rules.Price())) {
        return panel.ShowFeedback(L::F("골드 부족  1장 {0}골드", Base::Grouped(_rules.Price())));
    }
    PersistAtOnce();
    _lottery.Buy(number, _rules.Price(), _presenter.Now(),
                 [this, number](const LotteryBuyOutcome& outcome) { Settle(number, outcome); });
}

void LotteryDesk::Settle(int number, const LotteryBuyOutcome& outcome) {
    if (outcome.Ok) {
        _presenter.Panel.ShowFeedback(L::F("{0}번 1장  {1}", number, Core::LotteryRules::CountdownText(_nowSeconds())));
        return;
    }
    _presenter.Panel.ShowFeedback(outcome.Message);
    DriverLog.Info("복권 {0}번 팔리지 않음: {1}", number, outcome.Message);
}

bool LotteryDesk::GiveBack(const LotteryRefund& refund) {
    if (!refund.CallId.empty() && !_session.Save().Credit(refund.CallId)) {
        return PersistAtOnce(); // Given back before the run ended or the save was refused.
    }
    _session.RefundGold(refund.Gold);
    DriverLog.Info("복권 골드 돌려줌 {0} ({1})", refund.Gold, refund.CallId);
    if (refund.Withdrawn) {
        _presenter.Notice(L::F("응답 없던 복권 취소  {0}골드 돌려줌", Base::Grouped(refund.Gold)));
    }
    return PersistAtOnce();
}

bool LotteryDesk::PersistAtOnce() {
    const bool saved = _saves.Persist();
    _cloud.Hurry();
    return saved;
}

} // namespace Noruk::Game
