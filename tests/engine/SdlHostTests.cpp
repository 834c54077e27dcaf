#include "engine/sdl/SdlHost.h"

#include "support/Folders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

namespace Noruk::Engine {
namespace {

/// The real host on SDL's window-less driver. Each step of the script is one frame; after the last it quits.
class SdlHostTest : public testing::Test, public Application {
protected:
    SdlHostTest() { _host.SetFrameRate(500); }

    int Play(std::vector<std::function<void()>> script) {
        _script = std::move(script);
        return _host.Run(*this);
    }

    void OnStart() override { _host.ShowWindow(40, 30); }
    void OnFrame() override {
        if (_frames < _script.size()) {
            _script[_frames++]();
        } else {
            _host.Quit();
        }
    }
    bool MayQuit() override { return ++_quitRequests > _refusals; }

    static SdlHost::Options Windowless(const Os::Path& dataFolder) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {.Title = "Test", .ResourceFolder = Testing::ResourceFolder(), .Info = {.DataFolder = dataFolder}};
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void PushKey(SDL_Keycode key) { Push({.key = {.type = SDL_KEYDOWN, .windowID = _id, .keysym = {.sym = key}}}); }
    void PushText(std::uint32_t type, const char* text, std::uint32_t window) {
        SDL_Event event{.text = {.type = type, .windowID = window}};
        std::strcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text);
        Push(event);
    }

    std::uint32_t& TopLeftPixel() {
        return *static_cast<std::uint32_t*>(SDL_GetWindowSurface(_host.Window().Sdl())->pixels);
    }
    const InputFrame& Frame() { return _host.GetInput().Frame(); }

    Testing::TempFolder _data;
    SdlHost _host{Windowless(_data.Path())};
    std::uint32_t _id = _host.Window().Id();
    std::vector<std::function<void()>> _script;
    std::size_t _frames = 0;
    int _quitRequests = 0;
    int _refusals = 0;
};

TEST_F(SdlHostTest, DrawsOnlyOnChangeAndFollowsTheWindowsSizeAtOnce) {
    Image& image = _host.GetCanvas().Root().Add<Image>("Ground", Color::Hex(0x123456));
    Play({
        [&] {
            EXPECT_EQ(image.Size(), (Vec2{40, 30}));
        },
        [&] { EXPECT_EQ(std::exchange(TopLeftPixel(), 7) & 0xFFFFFF, 0x123456U); },
        [&] {
            EXPECT_EQ(TopLeftPixel(), 7U);
            SDL_SetWindowSize(_host.Window().Sdl(), 64, 20);
            EXPECT_EQ(image.Size(), (Vec2{64, 20}));
        },
        [&] { EXPECT_EQ(TopLeftPixel() & 0xFFFFFF, 0x123456U); },
    });
}

TEST_F(SdlHostTest, TakesACloseThatADialogDroppedAsOneRequest) {
    _refusals = 1;
    const auto close = [](std::uint32_t window) {
        Push({.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_CLOSE}});
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    };
    const int exitCode = Play({
        [&] { close(_id + 1); },
        [&] {
            EXPECT_EQ(_quitRequests, 0);
            close(_id);
        },
        [&] {
            EXPECT_EQ(_quitRequests, 1);
            Push({.type = SDL_QUIT});
        },
        [] { ADD_FAILURE() << "a frame ran after the quit"; },
    });
    EXPECT_EQ(exitCode, 0);
}

TEST_F(SdlHostTest, LeavesEditingKeysToTheInputMethodWhileItComposes) {
    Play({
        [&] {
            _host.GetInput().SetTyping(true);
            PushText(SDL_TEXTINPUT, "a", _id);
            PushText(SDL_TEXTINPUT, "another window's", _id + 1);
            PushKey(SDLK_BACKSPACE);
            PushText(SDL_TEXTEDITING, "하", _id);
            PushKey(SDLK_BACKSPACE);
            PushKey(SDLK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Frame().TypedText, "a\b");
            EXPECT_EQ(Frame().Composition, "하");
            EXPECT_FALSE(Frame().EscapePressed);
            PushText(SDL_TEXTINPUT, "한", _id);
            PushKey(SDLK_RETURN);
            PushKey(SDLK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Frame().TypedText, "한\n");
            EXPECT_EQ(Frame().Composition, "");
            EXPECT_TRUE(Frame().EscapePressed);
        },
    });
}

TEST_F(SdlHostTest, MeasuresPointersFromTheLowerLeftCorner) {
    Play({
        [&] {
            Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .windowID = _id, .button = SDL_BUTTON_LEFT, .x = 5, .y = 0}});
            Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.25F, .y = 1, .windowID = _id}});
        },
        [&] {
            EXPECT_TRUE(Frame().MousePressed);
            EXPECT_EQ(Frame().MousePosition, (Vec2{5, 29}));
            ASSERT_EQ(Frame().Touches.size(), 1U);
            EXPECT_EQ(Frame().Touches[0].Position, (Vec2{10, 0}));
        },
    });
}

} // namespace
} // namespace Noruk::Engine
