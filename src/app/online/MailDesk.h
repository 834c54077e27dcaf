#pragma once

#include "app/online/CloudAccount.h"
#include "app/play/SaveWriter.h"
#include "services/MailService.h"

namespace Noruk::Game {

/// Joins the mail page to its client, and credits what a claim brings.
class MailDesk {
public:
    /// The unheard calls must outlive it.
    MailDesk(CloudAccount& account, UnheardCalls& unheard, GameSession& session, Presenter& presenter,
             SaveWriter& saves);

    /// `nowSeconds` is the Unix time.
    void Tick(double now, std::int64_t nowSeconds);
    [[nodiscard]] bool IsClaiming() const { return _mail.IsClaiming(); }
    /// A mail's id, or "" for all of them; refused while the save may not be written.
    void ClaimMail(const std::string& mailId);

private:
    /// Credits a claim's mail unless the save holds it already; answers whether the save that holds it was written.
    bool Receive(const MailClaimOutcome& outcome);
    /// Writes the save that holds a grant, and has it go up to the cloud at once rather than at the next minute, so
    /// that a machine that takes the account over soon after starts from it.
    bool PersistAtOnce();

    const SaveGuard& _guard;
    GameSession& _session;
    Presenter& _presenter;
    SaveWriter& _saves;
    CloudSaveSync& _cloud;
    bool _panelWasOpen = false;
    MailService _mail;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
