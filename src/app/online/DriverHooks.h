#pragma once

#include <functional>
#include <string>

namespace Noruk::Game {

/// What the guards of the cloud save ask of the driver, so that they need know no session, stage or panel.
struct DriverHooks {
    /// Writes the save and queues it for the cloud, unless `SaveGuard::MaySave` says no.
    std::function<void()> Persist;
    /// Shows a text on the stage.
    std::function<void(const std::string&)> Notice;
    /// Shows a text on the stage and in the panel's footer.
    std::function<void(const std::string&)> Tell;
    /// The same, and on the stage whole and before any other notice for that many seconds.
    std::function<void(const std::string&, double)> Stand;
    /// Asks to quit after this frame.
    std::function<void()> Quit;
    /// Starts a new run, and asks to quit this one.
    std::function<void()> Relaunch;
};

} // namespace Noruk::Game
