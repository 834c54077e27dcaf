#pragma once

#include "app/TextPrompt.h"
#include "app/online/AccountPrompts.h"
#include "app/online/LotteryDesk.h"
#include "app/online/MailDesk.h"
#include "app/online/OnlinePages.h"
#include "services/ChatService.h"
#include "services/RankingService.h"

namespace Noruk::Game {

/// The online pages with their real clients. All that it is given must outlive it; `window` may be null. While it
/// lives, the account's guard asks it of trades and asks `saves` of failed writes.
class LivePages final : public OnlinePages {
public:
    LivePages(const Surroundings& world, CloudAccount& account, const Core::LotteryRules& lotteryRules,
              GameSession& session, Presenter& presenter, SaveWriter& saves, Platform::DesktopWidgetWindow* window);
    /// Gives the guard its defaults back, since the account outlives the game.
    ~LivePages() override;
    LivePages(const LivePages&) = delete;
    LivePages& operator=(const LivePages&) = delete;

    void OpenPrompt(int command) override;
    void Tick(double now) override;
    void ClaimMail(const std::string& mailId) override { _mail.ClaimMail(mailId); }
    void BuyLottery(int number) override { _lottery.BuyLottery(number); }
    void MuteChat(const ChatLine& line) override;
    void ReportChat(const ChatLine& line) override;
    void Announce(const std::string& news) override { _chat.Announce(news); }
    void QueueCloudSave(const std::string& json, std::int64_t savedAt,
                        const std::vector<std::string>& credited) override;
    [[nodiscard]] ServerClock GetServerClock() const override;
    [[nodiscard]] ChatService* Chat() override { return &_chat; }

private:
    void ConnectChat();
    void TickAccount(double now);
    void TickRanking(double now);
    /// Unix seconds by the server's clock, which mail, lottery, chat and the raid day go by; by the PC's until the
    /// server's is known.
    [[nodiscard]] std::int64_t ServerNowSeconds() const;

    const Surroundings& _world;
    CloudAccount& _account;
    const GameSession& _session;
    Presenter& _presenter;
    int _raidRunsSubmitted;

    RankingService _ranking;
    ChatService _chat;
    UnheardCalls _unheard;
    MailDesk _mail;
    LotteryDesk _lottery;
    TextPrompt _prompt;
    AccountPrompts _prompts;
    Base::Subscriptions _listening;
};

} // namespace Noruk::Game
