#include "stage/effects/EffectLayer.h"

#include "stage/effects/FxPlacement.h"
#include "stage/kit/Timeline.h"
#include "ui/UiFactory.h"

#include <algorithm>
#include <limits>

namespace Noruk::Game {
namespace {

constexpr int BackCapacity = 12;
constexpr int FrontCapacity = 32;

Engine::Rect TextureWindow(const Engine::Sprite& sprite, const FxCue& cue, float widthShown) {
    Engine::Rect window = sprite.Window();
    window.Width *= widthShown;
    if (cue.FlipX) {
        window = {window.Right(), window.Y, -window.Width, window.Height};
    }
    if (cue.FlipY) {
        window = {window.X, window.Top(), window.Width, -window.Height};
    }
    return window;
}

} // namespace

EffectLayer::EffectLayer(Engine::Node& back, Engine::Node& front)
    : _back(CreatePool(back, BackCapacity)), _front(CreatePool(front, FrontCapacity)) {}

void EffectLayer::Play(Effect effect) {
    if (effect.Start >= effect.End || effect.Frames.IsEmpty()) {
        return;
    }
    if (effect.Masks.Count() != effect.Frames.Count()) {
        effect.Masks = {};
    }

    const auto startOrFree = [](const Instance& instance) {
        return instance.IsLive() ? instance.Playing.Start : std::numeric_limits<double>::lowest();
    };
    Instance& instance =
        *std::ranges::min_element(effect.Cue->Layer == FxLayer::Back ? _back : _front, {}, startOrFree);
    instance.Image.SetActive(false);
    instance.Image.SetTexture(effect.Frames[0].GetTexture());
    instance.Image.BringToFront();
    instance.Mask.SetActive(!effect.Masks.IsEmpty());
    instance.Mask.SetTexture(effect.Masks[0].GetTexture());
    instance.Mask.SetColor(effect.Context.Tint);
    instance.Playing = std::move(effect);
    _active = true;
}

void EffectLayer::Tick(const SceneFrame& frame) {
    if (!_active) {
        return;
    }
    _active = false;
    for (std::vector<Instance>* pool : {&_back, &_front}) {
        for (Instance& instance : *pool) {
            instance.Tick(frame);
            _active = _active || instance.IsLive();
        }
    }
}

std::vector<EffectLayer::Instance> EffectLayer::CreatePool(Engine::Node& layer, int capacity) {
    std::vector<Instance> pool;
    pool.reserve(capacity);
    for (int index = 0; index < capacity; ++index) {
        Engine::RawImage& image = UiFactory::CreateRawImage(layer.Name() + std::to_string(index), layer);
        image.SetActive(false);
        pool.push_back({image, UiFactory::CreateRawImage("Mask", image)});
    }
    return pool;
}

void EffectLayer::Instance::Tick(const SceneFrame& frame) {
    if (!IsLive()) {
        return;
    }
    if (frame.Now >= Playing.End) {
        Playing = {};
        Image.SetActive(false);
        Image.SetTexture(nullptr);
        Mask.SetTexture(nullptr);
        return;
    }

    const FxCue& cue = *Playing.Cue;
    const float age = Timeline::Age(frame.Now, Playing.Start);
    const float life = Timeline::Age(Playing.End, Playing.Start);
    const Engine::Sprite sprite = Playing.Frames[cue.FrameAt(age, life)];
    const FxPlacement placement(cue, Playing.Context, frame.ScreenX(Playing.Context.EnemyWorld));
    const FxPlacement::Quad quad = placement.At(age, life, sprite.Size());

    Image.SetActive(sprite && quad.Bounds.Width > 0 && quad.Bounds.Height > 0);
    if (Image.IsActive()) {
        const Engine::Rect window = TextureWindow(sprite, cue, quad.WidthShown);
        UiFactory::Place(Image, quad.Bounds);
        Image.SetWindow(window);
        Mask.SetWindow(window);
    }
}

} // namespace Noruk::Game
