#include "base/Text.h"
#include "support/Pictures.h"

#include <benchmark/benchmark.h>

namespace Noruk::Engine {
namespace {

/// An open panel: 100 cells of an outline, a fill, an icon (every fourth one tinted) and ten letters.
class PanelScene {
public:
    explicit PanelScene(float scale) : _canvas(360, 468, scale), _screen(_canvas.PixelWidth(), _canvas.PixelHeight()) {
        constexpr int Cells = 100;
        constexpr int Columns = 5;
        const Sprite icon(Testing::SolidTexture(48, 48, Color::Hex(0x2C6CC0).WithAlpha(0.8F)));
        Node& paper = _canvas.Root().Add<Image>("Paper", Color::Hex(0xF7F3EA));
        for (int i = 0; i < Cells; ++i) {
            Node& cell = paper.Add<Image>("Outline", Color::Hex(0x1C2230));
            const int row = i / Columns;
            cell.Pin(Anchor::BottomLeft, {static_cast<float>(i % Columns * 72), static_cast<float>(row * 23)},
                     {70, 22});
            cell.Add<Image>("Fill", Color::Hex(0xE9E3D4)).SetOffsets({1, 1}, {-1, -1});
            Image& image = cell.Add<Image>("Icon", i % 4 == 0 ? Color::Hex(0xB07418) : Colors::White);
            image.SetSprite(icon);
            image.Pin(Anchor::Left, {1, 0}, {20, 20});
            _labels.push_back(&cell.Add<Label>("Name", 11.0F, Colors::Black, Align::Right));
            _texts.push_back(Base::ToUtf8(std::u32string{U'가' + static_cast<char32_t>(i) * 97, U'의', U'검'}) +
                             "<size=10>Lv." + std::to_string(1000 + i));
        }
        SetSameTexts();
        Render();
    }

    void SetSameTexts() {
        for (std::size_t i = 0; i < _labels.size(); ++i) {
            _labels[i]->SetText(_texts[i]);
        }
    }

    void SetCounter(int value) { _labels.front()->SetText(std::to_string(value)); }
    void DamageAll() { _canvas.DamageAll(); }
    void Render() { benchmark::DoNotOptimize(_canvas.Render(_screen.AsSurface())); }

private:
    Testing::TestCanvas _canvas;
    Picture _screen;
    std::vector<Label*> _labels;
    std::vector<std::string> _texts;
};

/// Budget at 100 %: 1.5 ms.
void FullRedraw(benchmark::State& state) {
    PanelScene scene(static_cast<float>(state.range(0)) / 100);
    for ([[maybe_unused]] auto _ : state) {
        scene.DamageAll();
        scene.Render();
    }
}
BENCHMARK(FullRedraw)->ArgName("percent")->Arg(100)->Arg(125)->Arg(200)->Unit(benchmark::kMicrosecond);

/// Every label is set again, to what it already is. Budget: a twentieth of the full redraw.
void UnchangedFrame(benchmark::State& state) {
    PanelScene scene(1);
    for ([[maybe_unused]] auto _ : state) {
        scene.SetSameTexts();
        scene.Render();
    }
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

void OneLabelChanged(benchmark::State& state) {
    PanelScene scene(1);
    int counter = 0;
    for ([[maybe_unused]] auto _ : state) {
        scene.SetCounter(++counter);
        scene.Render();
    }
}
BENCHMARK(OneLabelChanged)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Noruk::Engine
