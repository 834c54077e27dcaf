#pragma once

#include "base/Event.h"
#include "panel/WindowSetting.h"
#include "services/ChatLine.h"

#include <string>
#include <string_view>

namespace Noruk::Game {

/// Everything that the player can ask for through the panel. Each is raised in the middle of a click, and a handler
/// is free to call back into the panel: no argument points into what the panel holds.
struct PanelEvents {
    Base::Event<bool> OpenChanged;
    Base::Event<int> CommandRequested; ///< An id of `WidgetMenu`.
    Base::Event<int> StageSelected;

    Base::Event<WindowSetting> WindowSettingRequested;
    Base::Event<std::string_view> LanguageRequested; ///< One of `L::Supported`.
    Base::Event<int> TransparencyChanged;            ///< Each new percentage, while the slider moves.
    Base::Event<> TransparencyCommitted;             ///< Once, when a change is finished.

    Base::Event<> ChatFocusRequested;
    Base::Event<> ChatSendRequested;
    Base::Event<const ChatLine&> ChatMuteRequested;
    Base::Event<const ChatLine&> ChatReportRequested;
    Base::Event<const std::string&> MailClaimRequested; ///< A mail's id, or "" for all of them.
    Base::Event<int> LotteryBuyRequested;               ///< A number from 1 to 10.
};

} // namespace Noruk::Game
