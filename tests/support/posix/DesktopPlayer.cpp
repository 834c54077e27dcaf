#include "support/posix/DesktopPlayer.h"
#include "os/FileSystem.h"

#include "app/Restarts.h"
#include "base/Text.h"
#include "core/L.h"
#include "session/SaveJson.h"
#include "support/Folders.h"
#include "support/Pictures.h"
#include "support/posix/ScreenReader.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace Noruk::Testing {
namespace {

using Platform::ScreenPoint;
using Platform::ScreenRect;

/// Where the widget is with its panel open.
constexpr ScreenRect Corner{908, 320, 1268, 788};
constexpr int StripHeight = 136;
constexpr ScreenPoint OnTheStrip{Corner.Right - 100, Corner.Bottom - 90};
constexpr ScreenPoint InTheWork = OtherProgram::Inside;

constexpr std::string_view HookLine = "키보드·마우스 훅 설치";

int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

/// Enough for a sanitizer's report or a failed start, not a whole log.
std::string LastLines(const std::string& text) {
    constexpr int Lines = 40;
    std::size_t start = text.size();
    for (int line = 0; line <= Lines && start > 0; ++line) {
        start = text.rfind('\n', start - 1);
        if (start == std::string::npos) {
            return text;
        }
    }
    return text.substr(start + 1);
}

} // namespace

DesktopPlayer::DesktopPlayer(std::string name) : _name(std::move(name)), _work(Desktop) {
    std::filesystem::create_directories(Desktop.DataFolder());
    Engine::Preferences preferences(Desktop.DataFolder() / Engine::Preferences::FileName);
    preferences.SetString(Game::Restarts::LanguagePref, L::Korean);
    preferences.Save();

    Desktop.MoveTo(InTheWork);
    Await([this] { return Desktop.Focus() == _work.Window(); }, "the other program to have the focus");
}

DesktopPlayer::~DesktopPlayer() {
    if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure()) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        WritePng(Desktop.Screenshot(), BuildFolder() / "pictures/desktop" / (test + "-" + _name + ".png"));
        std::cerr << "The log of " << _name << ":\n" << Log() << "And what else its runs wrote:\n" << Unlogged();
    }
}

DesktopPlayer::Fact DesktopPlayer::Sees(std::string text) const {
    return [this, text = std::move(text)] { return Find(text).has_value(); };
}

DesktopPlayer::Fact DesktopPlayer::HasLogged(std::string text) const {
    return [this, text = std::move(text)] { return Base::Contains(Log(), text); };
}

DesktopPlayer::Fact DesktopPlayer::HasSaved(std::function<bool(const Game::WidgetSaveData&)> holds) const {
    return [this, holds = std::move(holds)] {
        const auto save = Game::SaveJson::Read(Os::TryReadFile(Desktop.DataFolder() / "save.json").value_or(""));
        return save && holds(*save);
    };
}

DesktopPlayer::Fact DesktopPlayer::HasWindow(std::string title) const {
    return [this, title = std::move(title)] { return !Desktop.Windows(title).empty(); };
}

DesktopPlayer::Fact DesktopPlayer::HasRestarted() const {
    return [this] { return Count(Log(), HookLine) > _runs; };
}

void DesktopPlayer::Await(const Fact& fact, const std::string& what) const {
    bool holds = false;
    if (Eventually([&] { return (holds = fact()) || HasDied(); }) && holds) {
        return;
    }
    if (HasDied()) {
        throw std::runtime_error(_name + " waited in vain for " + what + ": the game ended with code " +
                                 std::to_string(*_game->WaitForExit()) + ", and wrote\n" + LastLines(_game->Output()));
    }
    throw std::runtime_error(_name + " waited in vain for " + what);
}

void DesktopPlayer::PutSave(const Game::WidgetSaveData& save) const {
    Os::Disk().Write(Desktop.DataFolder() / "save.json", Game::SaveJson::Write(save));
}

Game::WidgetSaveData DesktopPlayer::SaveOnDisk() const {
    return Game::SaveJson::Read(Os::Disk().Read(Desktop.DataFolder() / "save.json")).value();
}

std::string DesktopPlayer::Log() const {
    return Os::TryReadFile(Desktop.DataFolder() / "Noruk.log").value_or("");
}

void DesktopPlayer::Launch() {
    if (_game) {
        _earlierOutput += _game->Output();
    }
    _game = Desktop.Start(Program, {}, Variables);
    AwaitStart();
}

void DesktopPlayer::AwaitStart(Shows shows) {
    Await(HasRestarted(), "the game to start");
    ++_runs;
    if (shows == Shows::Panel) {
        Await([this] { return IsPanelOpen(); }, "the panel to be drawn");
    } else {
        Await([this] { return !IsPanelOpen() && Find("Lv"); }, "the strip to be drawn");
    }
}

void DesktopPlayer::CloseGame() {
    Desktop.Close(Widget());
    Await(std::not_fn(HasWindow("Noruk")), "the game to close");
}

void DesktopPlayer::TypeInTheOtherProgram(const std::string& text, bool aimed) {
    const std::string expected = _work.Typed() + text;
    Desktop.Type(text, aimed);
    Await([&] { return _work.Typed() == expected; }, "the other program to get " + text);
}

void DesktopPlayer::OpenPanel() {
    Desktop.Click(OnTheStrip, Platform::MouseButton::Right);
    Await([this] { return IsPanelOpen(); }, "the panel to open");
}

void DesktopPlayer::ClickOutsideThePanel() {
    Desktop.Click(InTheWork);
    Await([this] { return !IsPanelOpen(); }, "the panel to close");
}

// The pointer stays until the game has seen the click, and then leaves, so that its tooltip goes.
void DesktopPlayer::Click(const Place& place, const Fact& done) {
    std::optional<ScreenPoint> point;
    Await([&] { return (point = Find(place.Text)).has_value(); }, "the text " + place.Text);
    Desktop.Click({point->X + place.Right, point->Y});
    Await(done, "the click on " + place.Text + " to take effect");
    Desktop.MoveTo(OnTheStrip);
}

void DesktopPlayer::Answer(const std::string& title, std::string_view text) {
    const Platform::WindowId dialog = Desktop.WaitForWindow(title);
    Await([&] { return Desktop.Focus() == dialog; }, "the dialog to have the focus");
    Desktop.Type(text, false);
    Desktop.PressKey("Return", 1, false);
    if (!NestedDesktop::RunsWindowsBuild()) {
        Await([&] { return std::ranges::count(Desktop.Windows(title), dialog) == 0; }, "the dialog to close");
    }
}

void DesktopPlayer::Say(const std::string& line) {
    const Fact isEmpty = Sees("메시지 입력");
    // The pointer rests on the box long enough to read its hint before it presses, as a player's does.
    std::optional<ScreenPoint> box;
    Await([&] { return (box = Find("메시지 입력")).has_value(); }, "the chat's draft box");
    Desktop.MoveTo(*box);
    Await(Sees("Enter 보내기"), "the draft box's hint in the footer");
    Click({"메시지 입력"}, [&] { return !isEmpty() && Desktop.Focus() == Widget(); });
    Desktop.Type(line, false);
    Desktop.PressKey("Return", 1, false);
    Await([&] { return Find(line).has_value(); }, "the line " + line);
}

// A run that ends well may have started the next, which is not this process's child.
bool DesktopPlayer::HasDied() const {
    return _game && !_game->IsRunning() && _game->WaitForExit() != 0;
}

// Such as what a library says as it ends the process.
std::string DesktopPlayer::Unlogged() const {
    const std::string log = Log();
    std::istringstream output(_earlierOutput + (_game ? _game->Output() : ""));
    std::string unlogged;
    for (std::string line; std::getline(output, line);) {
        if (!Base::Contains(log, line)) {
            unlogged += line + '\n';
        }
    }
    return unlogged;
}

std::optional<ScreenPoint> DesktopPlayer::Find(std::string_view text) const {
    const auto point = FindText(Desktop.Screenshot(Corner), text);
    return point ? std::optional(ScreenPoint{Corner.Left + point->X, Corner.Top + point->Y}) : std::nullopt;
}

bool DesktopPlayer::IsPanelOpen() const {
    return Desktop.Bounds(Widget()).Height() > StripHeight;
}

} // namespace Noruk::Testing
