#pragma once

#include "app/online/OnlinePages.h"
#include "services/AccountSnapshot.h"
#include "services/ChatLog.h"

namespace Noruk::Game {

/// The test mode stays offline, and every online page says so.
class TestModePages final : public OnlinePages {
public:
    explicit TestModePages(Presenter& presenter);

    void OpenPrompt(int command) override;
    void Tick(double now) override;
    void ClaimMail(const std::string& mailId) override;
    void BuyLottery(int number) override;
    void MuteChat(const ChatLine& line) override;
    void ReportChat(const ChatLine& line) override;
    [[nodiscard]] ServerClock GetServerClock() const override { return {}; }
    [[nodiscard]] ChatService* Chat() override { return nullptr; }

private:
    Presenter& _presenter;
    AccountSnapshot _account;
    std::shared_ptr<const MailSnapshot> _mail;
    std::shared_ptr<const Core::LotterySnapshot> _lottery;
    ChatLog _chat;
};

} // namespace Noruk::Game
