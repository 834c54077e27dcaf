#pragma once

#include "panel/reveal/ChestCard.h"
#include "panel/reveal/RewardStream.h"

namespace Noruk::Core {
class WeaponGacha;
}

namespace Noruk::Game {

/// Reveals freshly opened weapon boxes, and hides itself when it is done. One box gets the chest card to itself; for
/// several, the card is only an intro to the reward stream.
class BoxOpenView {
public:
    /// Takes the stage's height, and starts hidden. Call `SetWidth` before playing.
    BoxOpenView(Engine::Node& stage, SheetLibrary& sheets);

    [[nodiscard]] bool IsActive() const { return _root.IsActive(); }
    void SetWidth(float width);

    /// Replaces whatever is playing. With no results, or no picture of the chest, nothing starts.
    void PlayBatch(std::span<const BoxResult> results, const Core::WeaponGacha& gacha, double now);
    void Tick(double now);
    void Skip();

private:
    Engine::Node& _root;
    Engine::Image& _dim; ///< covers the page while the reveal plays
    ChestCard _card;
    RewardStream _stream;
    double _start = 0;
};

} // namespace Noruk::Game
