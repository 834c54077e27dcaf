#pragma once

#include "stage/overlays/PetRevealTexts.h"
#include "stage/overlays/VeiledCard.h"
#include "ui/SheetLibrary.h"

#include <array>

namespace Noruk::Game {

/// The card of a pet draw: a seal charges while motes close in on it, bursts, and drops the pet into a spotlight.
class PetRevealView {
public:
    PetRevealView(Engine::Node& parent, SheetLibrary& sheets);

    /// Replaces a card that is still showing. Nothing happens when the pet's picture is missing.
    void Play(const PetRollResult& result, double now);
    /// `area` is the size of the stage below the HUD.
    void Tick(double now, Engine::Vec2 area);

    [[nodiscard]] bool IsActive() const { return _card.IsActive(); }
    /// Whether the card, at that moment, has yet to show its pet.
    [[nodiscard]] bool HidesPet(double now) const { return IsActive() && _card.Age(now) < _script.RevealAt; }

private:
    using Moment = PetRevealScript::Moment;

    // `x` is the middle of the pet.
    void UpdateSummoning(const Moment& moment, float x);
    void UpdateBurst(const Moment& moment, float x);
    void UpdatePet(const Moment& moment, float x);
    void UpdateMotes(const Moment& moment, float x);

    SheetLibrary& _sheets;
    Sheet _sealFrames;
    Sheet _burstFrames;
    Sheet _petFrames;
    PetRevealScript _script;

    VeiledCard _card;
    Engine::Image& _spotlight;
    Engine::Image& _seal;
    Engine::Image& _shadow;
    Engine::Image& _burst;
    Engine::Image& _pet;
    std::array<Engine::Image*, 12> _motes;
    Engine::Image& _flash;
    Engine::Label& _hint;
    PetRevealTexts _texts;
};

} // namespace Noruk::Game
