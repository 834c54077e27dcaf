#pragma once

#include "app/play/AwayTime.h"

namespace Noruk::Game {

class ChatService;

/// What stands behind the panel's account, ranking, mail, lottery and chat pages. It subscribes to their requests
/// itself.
class OnlinePages {
public:
    virtual ~OnlinePages() = default;

    /// `WidgetMenu::RenamePlayer`, `SignUp` or `SignIn`.
    virtual void OpenPrompt(int command) = 0;
    /// Moves the clients on and hands the panel what they know.
    virtual void Tick(double now) = 0;

    [[nodiscard]] virtual ServerClock GetServerClock() const = 0;
    /// Null when there is none.
    [[nodiscard]] virtual ChatService* Chat() = 0;
};

} // namespace Noruk::Game
