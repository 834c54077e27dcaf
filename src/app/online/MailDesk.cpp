#include "app/online/MailDesk.h"

#include "app/DriverLog.h"
#include "base/Text.h"
#include "core/L.h"

namespace Noruk::Game {

MailDesk::MailDesk(CloudAccount& account, UnheardCalls& unheard, GameSession& session, Presenter& presenter,
                   SaveWriter& saves)
    : _guard(account.Guard),
      _session(session),
      _presenter(presenter),
      _saves(saves),
      _cloud(account.Cloud),
      _mail(account.Connection.Services(), unheard) {
    _mail.SavesGoToCloud = [&cloud = account.Cloud] { return cloud.MayUpload(); };
    _listening += _mail.Arrived.Subscribe([this](int count) { _presenter.Notice(L::F("새 우편 {0}통", count)); });
}

void MailDesk::Tick(double now, std::int64_t nowSeconds) {
    WidgetPanel& panel = _presenter.Panel;
    _mail.Tick(now);
    if (_guard.MaySave()) {
        // Nobody asked just now, so only what it brings is worth telling.
        _mail.ResumeClaim(now, [this](const MailClaimOutcome& outcome) { return Receive(outcome); });
    }
    if (panel.IsOpen() && !_panelWasOpen) {
        _mail.PanelOpened(now);
    }
    _panelWasOpen = panel.IsOpen();
    if (panel.IsShowingMail()) {
        _mail.WantRefresh(now);
    }
    panel.SetMail(_mail.Snapshot(), nowSeconds);
    panel.SetMailBusy(_mail.IsClaiming());
}

void MailDesk::ClaimMail(const std::string& mailId) {
    if (!_guard.MaySave()) {
        _presenter.Panel.ShowFeedback(_guard.StatusText()); // The rewards would be lost with this run.
        return;
    }
    _mail.Claim(mailId, [this](const MailClaimOutcome& outcome) {
        if (outcome.Error) {
            _presenter.Tell(*outcome.Error);
            return true;
        }
        return Receive(outcome);
    });
}

bool MailDesk::Receive(const MailClaimOutcome& outcome) {
    if (!_session.Save().Credit(outcome.CallId)) {
        return PersistAtOnce(); // Credited before the run ended or the save was refused.
    }
    const std::vector<Core::MailItem>& mails = outcome.Granted;
    std::vector<std::string> lines;
    int skipped = 0;
    for (const Core::MailItem& mail : mails) {
        const MailGrant grant = _session.GrantRewards(mail.Rewards);
        DriverLog.Info("우편 받음 {0} ({1}) → {2}{3}", mail.Id, mail.Title, Base::Join(grant.Lines, " · "),
                       grant.Skipped > 0 ? Base::Format(" · 모르는 보상 {0}", grant.Skipped) : "");
        lines.insert(lines.end(), grant.Lines.begin(), grant.Lines.end());
        skipped += grant.Skipped;
        if (grant.WeaponEquipped) {
            _presenter.ShowWeapon();
        }
        if (grant.PetChanged) {
            _presenter.ShowPet();
        }
    }
    const bool saved = PersistAtOnce();

    const std::string head = mails.size() == 1 ? mails.front().Title : L::F("우편 {0}통", mails.size());
    _presenter.Tell(head + "  " + (lines.empty() ? L::T("보상 없음") : Base::Join(lines, ", ")) +
                    (skipped > 0 ? L::F(", 알 수 없는 보상 {0}개 제외", skipped) : ""));
    return saved;
}

bool MailDesk::PersistAtOnce() {
    const bool saved = _saves.Persist();
    _cloud.Hurry();
    return saved;
}

} // namespace Noruk::Game
