#include "stage/scene/Backdrop.h"

#include "stage/kit/Draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Noruk::Game {
namespace {

constexpr std::array TreeSheets{"Sheets/Props/prop_tree", "Sheets/Props/prop_tree_round"};
constexpr double TreeParallax = 0.5;
constexpr double TreeSpacing = 110;
constexpr float TreeJitter = 60;
constexpr Engine::Color TreeTint = Engine::Colors::White.WithAlpha(0.3F);
constexpr float TreeBottom = StageLayout::GroundY - 2;

constexpr int TileWidth = 32;
constexpr int TileHeight = static_cast<int>(StageLayout::GroundY);

Engine::TexturePtr MakeGroundTile() {
    constexpr struct {
        int X, Y;
    } Dots[] = {{3, 13}, {4, 12}, {5, 13}, {17, 13}, {18, 12}, {29, 11}, {11, 9}, {25, 7}, {6, 5}, {20, 3}, {14, 1}};

    std::array<Engine::Color, std::size_t{TileWidth} * TileHeight> pixels;
    pixels.fill(UiFactory::Paper);
    std::fill(pixels.end() - TileWidth, pixels.end(), UiFactory::Ink);
    for (const auto& dot : Dots) {
        pixels[dot.Y * TileWidth + dot.X] = UiFactory::Ink;
    }
    return Engine::Texture::FromColors(TileWidth, TileHeight, pixels);
}

} // namespace

Backdrop::Backdrop(Engine::Node& layer, SheetLibrary& sheets) : _sheets(sheets) {
    for (int index = 0; auto& tree : _trees) {
        tree.Image = &Draw::CreateHidden("Tree" + std::to_string(index++), layer);
    }
    _ground = &UiFactory::CreateRawImage("Ground", layer, MakeGroundTile());
}

void Backdrop::Reset(double world) {
    for (int index = 0; auto& tree : _trees) {
        Plant(tree, world * TreeParallax + TreeSpacing * index++);
    }
    _shown.reset();
}

void Backdrop::Tick(const SceneFrame& frame) {
    // The ground and the trees follow only the road and the stage's size, so a still stage leaves them as they are.
    const Shown shown{.World = frame.World, .Size = frame.Size};
    if (std::exchange(_shown, shown) == shown) {
        return;
    }
    UpdateGround(frame);
    UpdateTrees(frame);
}

void Backdrop::Plant(Tree& tree, double earliest) {
    tree.Left = earliest + _random.Between(0, TreeJitter);
    tree.Picture = _sheets.GetSingle(TreeSheets[_random.Pick(TreeSheets.size())]);
}

void Backdrop::UpdateGround(const SceneFrame& frame) {
    // Whole pixels, rounded as the figures' places are, so that nothing slides on the ground.
    const auto scrolled = static_cast<float>(std::fmod(std::ceil(frame.World), TileWidth));
    UiFactory::Place(*_ground, 0, 0, frame.Size.X, TileHeight);
    _ground->SetWindow({scrolled / TileWidth, 0, frame.Size.X / TileWidth, 1});
}

void Backdrop::UpdateTrees(const SceneFrame& frame) {
    const double scrolled = frame.World * TreeParallax;
    for (Tree& tree : _trees) {
        if (tree.Left + tree.Picture.Width() < scrolled) {
            Plant(tree, std::ranges::max_element(_trees, {}, &Tree::Left)->Left + TreeSpacing);
        }
        const Engine::Rect rect{static_cast<float>(tree.Left - scrolled), TreeBottom, tree.Picture.Width(),
                                tree.Picture.Height()};
        Draw::Show(*tree.Image, tree.Picture, rect, TreeTint);
    }
}

} // namespace Noruk::Game
