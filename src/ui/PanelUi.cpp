#include "ui/PanelUi.h"

#include <array>

namespace Noruk::Game::PanelUi {

namespace {

Engine::Sprite MakeFade(bool opaqueAtTop) {
    constexpr int Rows = 16;
    std::array<Engine::Color, Rows> rows;
    for (int row = 0; row < Rows; ++row) {
        const float height = static_cast<float>(row) / (Rows - 1);
        rows[row] = Engine::Colors::White.WithAlpha(opaqueAtTop ? height : 1 - height);
    }
    return Engine::Sprite(Engine::Texture::FromColors(1, Rows, rows));
}

} // namespace

void StyleIcon(Engine::Image& image) {
    image.SetSampling(Engine::Sampling::Point);
}

void FitLine(Engine::Label& label, float minSize) {
    label.SetMinFontSize(std::min(minSize, label.FontSize()));
    label.SetOverflow(Engine::Overflow::Ellipsis);
}

Engine::Image& CreateFade(std::string name, Engine::Node& parent, Engine::Color color, bool opaqueAtTop) {
    static const Engine::Sprite fromTop = MakeFade(true);
    static const Engine::Sprite fromBottom = MakeFade(false);
    Engine::Image& image = CreateImage(std::move(name), parent, color);
    image.SetSprite(opaqueAtTop ? fromTop : fromBottom);
    image.SetSampling(Engine::Sampling::Bilinear);
    return image;
}

} // namespace Noruk::Game::PanelUi
