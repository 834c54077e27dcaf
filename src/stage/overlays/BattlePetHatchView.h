#pragma once

#include "core/BattlePetBook.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RawImage.h"
#include "stage/overlays/VeiledCard.h"
#include "ui/SheetLibrary.h"

#include <array>

namespace Noruk::Game {

/// The card of a hatch: the egg wobbles and bursts, and the battle pet hops out and makes room for its texts.
class BattlePetHatchView {
public:
    static constexpr float Duration = 3.1F;

    struct Hatch {
        Core::HatchResult Result;
        bool Deployed = false;
        int Count = 0; ///< of the species that have hatched
        int Total = 0; ///< of all species
    };

    BattlePetHatchView(Engine::Node& parent, SheetLibrary& sheets);

    /// Nothing is shown when the pet's or the egg's picture is missing.
    void Play(const Hatch& hatch, double now);
    /// `area` is the size of the stage below the HUD.
    void Tick(double now, Engine::Vec2 area);

    [[nodiscard]] bool IsActive() const { return _card.IsActive(); }

private:
    void Write(const Hatch& hatch);
    void UpdateEgg(float t, float x);
    // These count from the moment that the egg breaks.
    void UpdateShells(float t, float x);
    void UpdatePet(float t, float x);
    void UpdateTexts(float t);

    SheetLibrary& _sheets;
    Sheet _eggFrames;
    Sheet _burstFrames;
    Sheet _petFrames;

    VeiledCard _card;
    Engine::Image& _shadow;
    Engine::Image& _egg;
    std::array<Engine::RawImage*, 2> _shells; ///< the lower half, then the upper
    Engine::Image& _burst;
    Engine::Image& _pet;
    Engine::Label& _hint;
    Engine::Label& _kind;
    Engine::Label& _name;
    Engine::Label& _level;
    Engine::Label& _codex;
    Engine::Label& _deployed;
};

} // namespace Noruk::Game
