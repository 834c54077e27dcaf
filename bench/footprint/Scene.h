#pragma once

#include "footprint/Usage.h"
#include "session/WidgetSaveData.h"
#include "support/posix/NestedDesktop.h"

#include <thread>

namespace Noruk::Footprint {

/// The real game in one situation, on a desktop of its own, beside an empty window that is measured with it. For a
/// comparison, a second empty window may stand in for the game.
class Scene {
public:
    static constexpr std::string_view GameProgram = "bin/noruk";
    static constexpr std::string_view EmptyProgram = "bench/empty_window";
    static constexpr int PressesPerSecond = 5;

    struct Options {
        Game::WidgetSaveData Save;
        bool Fights = false;
        std::vector<std::string> Arguments;
        std::string ServerAddress; ///< empty for the back end inside the game
        /// In the game's place, an empty window that presents this many times a second.
        int EmptyFramesPerSecond = 0;
    };

    struct Cost {
        double CpuPercent = 0; ///< of one core
        double WakeUpsPerSecond = 0;
        double PeakMegabytes = 0;
        double OwnMegabytes = 0;
    };

    explicit Scene(Options options);

    void BeginMeasuring();
    void EndMeasuring();
    /// Throws unless the game quits well, had reached its back end and has counted the typist's presses, or unless the
    /// empty window that stood in for it quits well.
    void Quit();

    [[nodiscard]] const Cost& GameCost() const { return _game.Measured; }
    [[nodiscard]] const Cost& EmptyCost() const { return _empty.Measured; }

private:
    struct Program {
        std::unique_ptr<Testing::ChildProcess> Process;
        Usage Before;
        Cost Measured;
    };

    void Type(const std::stop_token& stop);

    Options _options;
    Testing::NestedDesktop _desktop;
    Program _empty;
    Program _game;
    std::chrono::steady_clock::time_point _began;
    int _typed = 0;
    std::jthread _typist;
};

} // namespace Noruk::Footprint
