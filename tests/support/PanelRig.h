#pragma once

#include "engine/headless/MemoryResources.h"
#include "panel/WidgetPanel.h"
#include "session/GameSession.h"
#include "support/FixtureTables.h"
#include "support/Pictures.h"
#include "support/ShippedTable.h"
#include "ui/SheetLibrary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Testing {

struct PanelSetup {
    int Length = 360; ///< Of the widget; the panel is 4 narrower.
    float Scale = 1;
    std::string_view Language = "ko";
    Game::WidgetSaveData Save;
    Game::TableLoader Tables = FixtureTables(); ///< Or `ShippedTable`.
};

/// A closed panel over a session of its own, above an empty strip, with a player's hand and eyes. Nothing carries its
/// requests out: they are noted in `Requests`.
///
/// Nodes are named by paths such as "Size/Up", and only what the player can see is found. A path that finds nothing
/// throws, which fails the test.
class PanelRig {
    /// Selects the language before anything is built, and Korean again afterwards.
    struct LanguageScope {
        explicit LanguageScope(std::string_view language);
        ~LanguageScope();
    };

public:
    static constexpr int StripHeight = 136;

    explicit PanelRig(const PanelSetup& setup = {});

    /// Opens the panel on a tab and runs a frame, with no request left over from that.
    void StartOn(Game::PanelTab tab);

    /// Lets the time pass, then does what the driver does in one frame with the session's values.
    void Frame(double seconds = 1.0 / 30);
    void SetLength(int length);

    /// Each of these ends with a frame.
    void Click(std::string_view path) { ClickAt(CenterOf(path)); }
    void ClickAt(Engine::Vec2 screen);
    void Hover(std::string_view path);
    void Wheel(int notches);

    [[nodiscard]] bool Shows(std::string_view path) const;
    [[nodiscard]] Engine::Node& Node(std::string_view path) const;
    [[nodiscard]] Engine::Vec2 CenterOf(std::string_view path) const { return Node(path).ScreenBounds().Center(); }
    /// What the player reads on a label, or on a button's own label.
    [[nodiscard]] std::string Text(std::string_view path) const { return Label(path).ShownText(); }
    [[nodiscard]] Engine::Label& Label(std::string_view path) const;
    /// Brings the pointer onto the button from outside, rests it there and reads the tooltip; empty when none opens.
    [[nodiscard]] std::string TooltipOf(std::string_view path);
    /// Every request since the last call, such as "command 7" or "stage 3".
    [[nodiscard]] std::vector<std::string> TakeRequests() { return std::exchange(Requests, {}); }

    /// Renders, and says whether any pixel had to be drawn again.
    bool Redraws();
    /// Writes pictures/panel/<name>.png in the build folder, to be looked at.
    void Screenshot(std::string_view name, int zoom = 1);

    double Time = 100;
    std::vector<std::string> Requests;
    Engine::MemoryResources Resources;

private:
    void NoteRequests();

    LanguageScope _language;
    Engine::Picture _surface;

public:
    TestCanvas Canvas;
    Engine::Node& Root;
    Game::SheetLibrary Sheets;
    Game::GameSession Session;
    Game::WidgetPanel Panel;

private:
    Base::Subscriptions _listening;
};

} // namespace Noruk::Testing
