#include "engine/sdl/CanvasWindow.h"

#include <SDL_events.h>
#include <SDL_video.h>

#include <stdexcept>
#include <utility>

namespace Noruk::Engine {

namespace {

constexpr int BytesPerPixel = sizeof(std::uint32_t);

SDL_Window* Create(const std::string& title, int width, int height, std::uint32_t flags) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_HIDDEN | flags);
    if (!window) {
        throw std::runtime_error(std::string("창을 만들지 못했다: ") + SDL_GetError());
    }
    return window;
}

bool IsCanvasFormat(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888;
}

} // namespace

CanvasWindow::CanvasWindow(Font& font, const std::string& title, int pixelWidth, int pixelHeight,
                           std::uint32_t sdlFlags)
    : _window(Create(title, pixelWidth, pixelHeight, sdlFlags), SDL_DestroyWindow),
      _canvas(font, pixelWidth, pixelHeight) {
    SDL_AddEventWatch(Watch, this);
}

CanvasWindow::~CanvasWindow() {
    SDL_DelEventWatch(Watch, this);
}

std::uint32_t CanvasWindow::Id() const {
    return SDL_GetWindowID(Sdl());
}

void CanvasWindow::SetIcon(const Texture& icon) {
    std::vector pixels(icon.Pixels().begin(), icon.Pixels().end());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 0,
                                                              icon.Width() * BytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(Sdl(), surface);
    SDL_FreeSurface(surface);
}

int CanvasWindow::Watch(void* self, SDL_Event* event) {
    auto& window = *static_cast<CanvasWindow*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != window.Id()) {
        return 0;
    }
    if (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // SDL makes a new surface now, even when the size is the old one.
        window._canvas.Resize(event->window.data1, event->window.data2);
        window._canvas.DamageAll();
    } else if (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_SHOWN) {
        window._uncovered = true;
    }
    return 0;
}

void CanvasWindow::Present() {
    SDL_Surface* surface = SDL_GetWindowSurface(Sdl());
    if (!surface) {
        return;
    }
    _canvas.Resize(surface->w, surface->h);
    const std::span<const PixelBox> boxes = Render(*surface);
    if (std::exchange(_uncovered, false)) {
        SDL_UpdateWindowSurface(Sdl());
    } else if (!boxes.empty()) {
        std::vector<SDL_Rect> rects;
        rects.reserve(boxes.size());
        for (const PixelBox& box : boxes) {
            rects.push_back({box.Left, box.Top, box.Width(), box.Height()});
        }
        SDL_UpdateWindowSurfaceRects(Sdl(), rects.data(), static_cast<int>(rects.size()));
    }
}

std::span<const PixelBox> CanvasWindow::Render(SDL_Surface& surface) {
    if (IsCanvasFormat(surface)) {
        return _canvas.Render(
            {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch / BytesPerPixel});
    }
    if (_unconverted.Width != surface.w || _unconverted.Height != surface.h) {
        _unconverted = Picture(surface.w, surface.h);
    }
    const std::span<const PixelBox> boxes = _canvas.Render(_unconverted.AsSurface());
    if (!boxes.empty()) {
        SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_XRGB8888, _unconverted.Pixels.data(),
                          surface.w * BytesPerPixel, surface.format->format, surface.pixels, surface.pitch);
    }
    return boxes;
}

} // namespace Noruk::Engine
