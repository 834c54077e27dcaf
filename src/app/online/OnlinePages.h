#pragma once

#include "app/play/AwayTime.h"

#include <cstdint>
#include <string>

namespace Noruk::Game {

class ChatService;
struct ChatLine;

/// What stands behind the panel's account, ranking, mail, lottery and chat pages, and carries out their requests.
class OnlinePages {
public:
    virtual ~OnlinePages() = default;

    /// `WidgetMenu::RenamePlayer`, `SignUp` or `SignIn`.
    virtual void OpenPrompt(int command) = 0;
    /// Moves the clients on and hands the panel what they know.
    virtual void Tick(double now) = 0;

    /// A mail's id, or "" for all of them.
    virtual void ClaimMail(const std::string& mailId) = 0;
    /// A number from 1 to 10.
    virtual void BuyLottery(int number) = 0;
    virtual void MuteChat(const ChatLine& line) = 0;
    virtual void ReportChat(const ChatLine& line) = 0;
    /// The player's own news, for the chat.
    virtual void Announce(const std::string& /*news*/) {}
    /// A save that was just written, for the cloud.
    virtual void QueueCloudSave(const std::string& /*json*/, std::int64_t /*savedAt*/,
                                const std::vector<std::string>& /*credited*/) {}

    [[nodiscard]] virtual ServerClock GetServerClock() const = 0;
    /// Null when there is none.
    [[nodiscard]] virtual ChatService* Chat() = 0;
};

} // namespace Noruk::Game
