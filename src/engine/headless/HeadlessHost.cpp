#include "engine/headless/HeadlessHost.h"

namespace Noruk::Engine {

HeadlessHost::HeadlessHost(Options options)
    : _options(std::move(options)),
      _input(_options.Info.IsPhone),
      _preferences(_options.Info.DataFolder.empty()
                       ? Preferences()
                       : Preferences(_options.Info.DataFolder / Preferences::FileName, *_options.Files)),
      _resources(_options.ResourceFolder),
      _font(ResourceFolder(_options.ResourceFolder).FontFile(),
            ResourceFolder(_options.ResourceFolder).FallbackFontFile()),
      _canvas(_font, _options.PixelWidth, _options.PixelHeight) {}

void HeadlessHost::Step(double seconds) {
    _clock.Advance(seconds);
    _input.BeginFrame();
    RunFrame();
}

void HeadlessHost::RunFor(double seconds) {
    constexpr double RoundingSlack = 1e-9;
    const double end = _clock.Now() + seconds - RoundingSlack;
    while (IsRunning() && _clock.Now() < end) {
        Step();
    }
}

std::optional<std::string> HeadlessHost::EnvironmentVariable(std::string_view name) const {
    const auto found = _options.Environment.find(name);
    return found == _options.Environment.end() ? std::nullopt : std::optional(found->second);
}

void HeadlessHost::ShowWindow(int pixelWidth, int pixelHeight) {
    _canvas.Resize(pixelWidth, pixelHeight);
}

void HeadlessHost::Present() {
    if (!_options.Draws) {
        return;
    }
    if (_screen.Width != _canvas.PixelWidth() || _screen.Height != _canvas.PixelHeight()) {
        _screen = Picture(_canvas.PixelWidth(), _canvas.PixelHeight());
    }
    if (!_canvas.Render(_screen.AsSurface()).empty()) {
        ++_presentCount;
    }
}

} // namespace Noruk::Engine
