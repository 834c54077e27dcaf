#include "app/online/LivePages.h"

#include "app/Tables.h"
#include "base/Math.h"
#include "core/L.h"
#include "session/WidgetMenu.h"

namespace Noruk::Game {

LivePages::LivePages(const Surroundings& world, CloudAccount& account, const Core::LotteryRules& lotteryRules,
                     GameSession& session, Presenter& presenter, SaveWriter& saves,
                     Platform::DesktopWidgetWindow* window)
    : _world(world),
      _account(account),
      _session(session),
      _presenter(presenter),
      _raidRunsSubmitted(session.RaidLedger().Runs()),
      _ranking(account.Connection.Services(), account.Account,
               RankingService::ParseTestAccounts(LoadText(world.Host.GetResources(), "TestAccounts"))),
      _chat(account.Connection.Services(), world.Host.GetScheduler(),
            Core::ChatFilter::Parse(LoadText(world.Host.GetResources(), "ChatBannedWords")), session.Save().chatMuted,
            [&session](const std::vector<std::string>& muted) {
                session.Save().chatMuted = muted;
                session.SetDirty(true);
            }),
      _unheard(world.Host.GetPreferences()),
      _mail(account, _unheard, session, presenter, saves),
      _lottery(
          account, _unheard, lotteryRules, [this] { return ServerNowSeconds(); }, session, presenter, saves),
      _prompt(world.Host, window, account.Hooks.Tell),
      _prompts(account.Account, _ranking, account.Guard, account.Restore,
               TextPrompt::Supported(world.Host, window) ? &_prompt : nullptr, account.Hooks) {
    account.Guard.IsTrading = [this] { return _mail.IsClaiming() || _lottery.IsBuying(); };
    account.Guard.LastWriteFailed = [&saves] { return saves.LastWriteFailed(); };
    ConnectChat();
}

LivePages::~LivePages() {
    _account.Guard.IsTrading = [] { return false; };
    _account.Guard.LastWriteFailed = [] { return false; };
}

void LivePages::ConnectChat() {
    _chat.IsTestPlayer = [this](std::string_view playerId) { return _ranking.IsTestPlayer(playerId); };
    _listening += _chat.Received.Subscribe([this](const ChatLine& line) {
        _presenter.Stage.ShowChatLine(line.IsSystem ? line.Display() : line.Name + ": " + line.Text, _presenter.Now());
    });
    _listening += _ranking.WorldFirst.Subscribe([this](int from, int to) {
        // Unlike a player's own news, a first clear of the server goes out as it stands, not in the sender's language.
        _chat.Announce(
            Base::Format("서버 최초 {0}스테이지 클리어!", Base::Format(to == from ? "{0}" : "{0}~{1}", from, to)));
    });
}

void LivePages::MuteChat(const ChatLine& line) {
    _presenter.Panel.ShowFeedback(_chat.Mute(line));
}

void LivePages::ReportChat(const ChatLine& line) {
    _presenter.Panel.ShowFeedback(_chat.Report(line, _presenter.Now()));
}

void LivePages::QueueCloudSave(const std::string& json, std::int64_t savedAt,
                               const std::vector<std::string>& credited) {
    _account.Cloud.Queue(json, savedAt, credited);
}

void LivePages::OpenPrompt(int command) {
    switch (command) {
    case WidgetMenu::RenamePlayer: return _prompts.PromptRename();
    case WidgetMenu::SignUp: return _prompts.PromptSignUp();
    default:
        // Rewards or a refund that arrived during the switch would never be saved.
        if (!_account.Guard.IsTrading()) {
            _prompts.PromptSignIn();
        }
    }
}

void LivePages::Tick(double now) {
    TickAccount(now);
    // During a switch of accounts the scores are still the previous player's.
    if (!_account.Guard.IsSwitching()) {
        TickRanking(now);
    }
    _mail.Tick(now, ServerNowSeconds());
    _lottery.Tick(now);
    _chat.Tick(now);
    _presenter.Panel.SetChat(_chat.GetLog(), ServerNowSeconds());
}

ServerClock LivePages::GetServerClock() const {
    return {.Seconds = _account.Account.TryGetServerTime(_world.Desktop.UptimeSeconds()),
            .MayStillCome = !_account.Account.SignInFailed()};
}

void LivePages::TickAccount(double now) {
    _account.Account.Tick(now);
    _account.Cloud.Tick(now);
    _account.Guard.Tick(now);
    // The snapshot's texts are translated and trimmed anew each time, which no other view needs.
    if (_presenter.Panel.IsShowingAccount()) {
        _presenter.Panel.SetAccount(_prompts.Snapshot());
    }
}

void LivePages::TickRanking(double now) {
    WidgetPanel& panel = _presenter.Panel;
    _ranking.Tick(_session.Adventure().State().BestStage, now);
    if (panel.IsShowingRanking()) {
        _ranking.WantBoard(now);
    }
    panel.SetRanking(_ranking.Snapshot());

    if (const Core::RaidLedger& ledger = _session.RaidLedger(); ledger.Runs() > _raidRunsSubmitted) {
        _raidRunsSubmitted = ledger.Runs();
        _ranking.SubmitRaid(ledger.Last());
    }
    if (panel.IsShowingRaidRanking()) {
        _ranking.WantRaidBoard(now, ServerNowSeconds());
    }
    panel.SetRaidRanking(_ranking.RaidSnapshot());
}

std::int64_t LivePages::ServerNowSeconds() const {
    return Base::SaturatingCast<std::int64_t>(GetServerClock().Seconds.value_or(_world.Host.GetClock().UnixSeconds()));
}

} // namespace Noruk::Game
