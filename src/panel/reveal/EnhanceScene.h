#pragma once

#include "panel/reveal/EnhanceScript.h"
#include "panel/reveal/FocusBrackets.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

/// The picture on the enhance card: the weapon in its seal, then in rays and sparks, or grey among falling debris.
class EnhanceScene {
public:
    EnhanceScene(Engine::Node& card, SheetLibrary& sheets);

    void SetWeapon(const Core::WeaponInfo& weapon);
    void Show(const EnhanceMoment& moment, float cardWidth);

private:
    void ShowRays(const EnhanceMoment& moment, float x);
    void ShowSealAndBurst(const EnhanceMoment& moment, float x);
    void ShowWeapon(const EnhanceMoment& moment, float x);
    void ShowSparks(const EnhanceMoment& moment, float cardWidth);
    void ShowBrackets(const EnhanceMoment& moment, float x);

    SheetLibrary& _sheets;
    Sheet _seals;
    Sheet _bursts;
    Engine::Sprite _icon;

    // In drawing order.
    std::array<Engine::Image*, 12> _rays;
    Engine::Image& _seal;
    Engine::Image& _burst;
    Engine::Image& _weapon;
    Engine::Image& _glow;
    std::array<Engine::Image*, 28> _sparks;
    FocusBrackets _corners;
};

} // namespace Noruk::Game
