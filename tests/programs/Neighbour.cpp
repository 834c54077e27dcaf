// The player's other work: a plain white window titled "Neighbour" that writes down what is typed into it.
// neighbour [left top width height [on-top]]

#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::array place{40, 60, 400, 300};
    for (int i = 1; i < argc && i <= static_cast<int>(place.size()); ++i) {
        place.at(i - 1) = std::atoi(argv[i]);
    }
    const Uint32 flags = argc > 5 && std::string(argv[5]) == "on-top" ? SDL_WINDOW_ALWAYS_ON_TOP : 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Neighbour", place[0], place[1], place[2], place[3], flags);

    std::string typed;
    for (SDL_Event event; window != nullptr && SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_TEXTINPUT) {
            typed += event.text.text;
            std::fprintf(stderr, "typed: %s\n", typed.c_str());
            std::fflush(stderr);
        } else if (event.type == SDL_WINDOWEVENT) {
            SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xFFFFFFFF);
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_Quit();
}
