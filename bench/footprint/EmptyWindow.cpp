// What the game is measured against: a window of the widget's size and place that reads its events and presents ten
// times a second, or as often as its argument says, set up as frugally as the game's own.

#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    constexpr int Width = 360;
    constexpr int Height = 136;
    constexpr int Margin = 12;
    constexpr Uint32 Paper = 0xF7F3EA;
    const int framesPerSecond = argc > 1 ? std::atoi(argv[1]) : 10;
    if (framesPerSecond <= 0) {
        return 1;
    }
    const auto frameMilliseconds = static_cast<Uint32>(1000 / framesPerSecond);

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Rect screen{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &screen) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Empty", screen.w - Width - Margin, screen.h - Height - Margin, Width, Height,
                                          SDL_WINDOW_BORDERLESS);
    if (window == nullptr) {
        return 1;
    }
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, Paper);

    for (bool running = true; running; SDL_Delay(frameMilliseconds)) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_GetWindowSurface(window);
        SDL_UpdateWindowSurface(window);
    }
    SDL_Quit();
}
