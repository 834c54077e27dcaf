#pragma once

namespace Noruk::Engine {

/// The game, as its host sees it. Every call comes on the main thread. An exception that leaves one is logged and
/// the game goes on, except that a failed `OnStart` ends the run with exit code 1.
class Application {
public:
    virtual ~Application() = default;

    virtual void OnStart() = 0;

    /// After this frame's input is gathered and waiting tasks have resumed, and before the canvas is drawn.
    virtual void OnFrame() = 0;

    /// The game went to a phone's background, or came back. A desktop keeps running and never pauses.
    virtual void OnPause(bool /*paused*/) {}

    /// Asked between frames, once for each request to quit; false refuses it.
    [[nodiscard]] virtual bool MayQuit() { return true; }

    /// The last call. No frame and no task runs after it.
    virtual void OnQuit() {}
};

} // namespace Noruk::Engine
