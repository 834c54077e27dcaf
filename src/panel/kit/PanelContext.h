#pragma once

#include "panel/PanelEvents.h"
#include "panel/kit/ButtonRegistry.h"

#include <functional>
#include <string_view>

namespace Noruk::Game {

class SheetLibrary;

/// All that a page knows of the world around it. The frame owns it, and it outlives every page.
struct PanelContext {
    ButtonRegistry& Buttons;
    SheetLibrary& Sheets;
    const PanelEvents& Events;
    /// Three seconds of plain text in the footer.
    std::function<void(std::string_view)> Feedback;
    /// The frame time in seconds.
    std::function<double()> Clock;

    /// A click action that asks for a command of `WidgetMenu`.
    [[nodiscard]] std::function<void()> Command(int id) const {
        return [&events = Events, id] { events.CommandRequested.Raise(id); };
    }
};

} // namespace Noruk::Game
