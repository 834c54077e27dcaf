#pragma once

#include "session/WidgetSaveData.h"
#include "support/posix/NestedDesktop.h"
#include "support/posix/OtherProgram.h"

namespace Noruk::Testing {

/// Somebody who plays the real game, in Korean, on a desktop of their own with another program open beside it. They
/// find their way by reading the screen. Every step waits until it has taken effect, and throws when it never does;
/// a test that fails leaves the game's log in its output and a screenshot in the build's pictures/desktop.
class DesktopPlayer {
public:
    using Fact = std::function<bool()>;

    /// A text on the screen, or a place so many pixels to the right of its middle.
    struct Place {
        std::string Text;
        int Right = 0;
    };

    explicit DesktopPlayer(std::string name = "player");
    DesktopPlayer(const DesktopPlayer&) = delete;
    DesktopPlayer& operator=(const DesktopPlayer&) = delete;
    ~DesktopPlayer();

    NestedDesktop Desktop;
    /// What `Launch` starts, as for `NestedDesktop::Start`.
    std::string Program = "bin/noruk";
    std::vector<std::string> Variables;

    // Facts, to be asked at once or awaited

    [[nodiscard]] Fact Sees(std::string text) const;
    [[nodiscard]] Fact HasLogged(std::string text) const;
    [[nodiscard]] Fact HasSaved(std::function<bool(const Game::WidgetSaveData&)> holds) const;
    [[nodiscard]] Fact HasWindow(std::string title) const;
    /// A run that this player has not met yet has begun.
    [[nodiscard]] Fact HasRestarted() const;
    /// Throws when the fact never holds, and at once when the game's process has ended with a failure meanwhile.
    void Await(const Fact& fact, const std::string& what) const;

    // The files

    void PutSave(const Game::WidgetSaveData& save) const;
    [[nodiscard]] Game::WidgetSaveData SaveOnDisk() const;
    /// Of all runs.
    [[nodiscard]] std::string Log() const;

    // The game

    void Launch();
    /// Waits for the next run to show itself: its strip, or its panel when the run opens it.
    enum class Shows { Strip, Panel };
    void AwaitStart(Shows shows = Shows::Strip);
    /// The process that `Launch` started last.
    [[nodiscard]] ChildProcess& Process() const { return *_game; }
    void CloseGame();

    // The hands

    /// Not `aimed`, as for `NestedDesktop::Type`.
    void TypeInTheOtherProgram(const std::string& text, bool aimed = true);
    void SaveInTheOtherProgram() { _work.Save(); }
    void OpenPanel();
    void ClickOutsideThePanel();
    /// The last click's tooltip may still be on the screen when the next text is looked for.
    void Click(const Place& place, const Fact& done);
    /// Fills in the dialog with this title and confirms it, typing where the keyboard is. Windows' dialog stays up for
    /// the next question of a conversation, and takes its keys in order; the others close first.
    void Answer(const std::string& title, std::string_view text);
    /// Sends a line from the chat page.
    void Say(const std::string& line);

private:
    [[nodiscard]] std::optional<Platform::ScreenPoint> Find(std::string_view text) const;
    [[nodiscard]] Platform::WindowId Widget() const { return Desktop.WaitForWindow("Noruk"); }
    [[nodiscard]] bool IsPanelOpen() const;
    /// The process that `Launch` started last has ended, and not well.
    [[nodiscard]] bool HasDied() const;
    /// The lines of the games' standard output and error that are not in their log.
    [[nodiscard]] std::string Unlogged() const;

    std::string _name;
    OtherProgram _work;
    std::unique_ptr<ChildProcess> _game;
    int _runs = 0;
    std::string _earlierOutput; ///< Of the runs before the last.
};

} // namespace Noruk::Testing
