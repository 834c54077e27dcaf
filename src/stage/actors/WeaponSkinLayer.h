#pragma once

#include "stage/actors/EmberTrail.h"
#include "stage/defs/WeaponSkin.h"
#include "ui/SheetLibrary.h"

#include <string_view>

namespace Noruk::Game {

/// Draws a skin's weapon, glow, slash and embers in step with the hero's bare body, which is drawn over it.
class WeaponSkinLayer {
public:
    WeaponSkinLayer(Engine::Node& parent, SheetLibrary& sheets);

    /// Null for none.
    [[nodiscard]] const WeaponSkin* Skin() const { return _skin; }
    void SetSkin(const WeaponSkin* skin);

    /// Draws what belongs to one frame of the hero, around the middle of that frame.
    void Show(std::string_view kind, int frame, Engine::Vec2 center, double now);
    void Hide();

private:
    /// A strip that the skin's glow or the kind has no use for stays empty.
    struct Strips {
        Sheet Weapon;
        Sheet Aura;
        Sheet OuterAura;
        Sheet Slash;
    };

    [[nodiscard]] const Strips& StripsOf(std::string_view kind);
    [[nodiscard]] bool Pulses() const { return _skin->Glow >= WeaponSkin::GlowKind::Pulse; }
    void UpdateEmbers(std::string_view kind, int frame, const Engine::Rect& rect, double now);

    SheetLibrary& _sheets;
    Engine::Image& _slash;
    Engine::Image& _outerAura;
    Engine::Image& _aura;
    Engine::Image& _weapon;
    EmberTrail _embers;
    const WeaponSkin* _skin = nullptr;
    Core::IdMap<Strips> _strips;
};

} // namespace Noruk::Game
