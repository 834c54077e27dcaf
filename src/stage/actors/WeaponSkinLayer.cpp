#include "stage/actors/WeaponSkinLayer.h"

#include "stage/kit/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Noruk::Game {
namespace {

constexpr double PulseSeconds = 0.9;
constexpr float PulseHigh = 0.7F;
constexpr float PulseLow = 0.3F;

/// From 0 to 1 and back.
float PulseAt(double now) {
    return static_cast<float>(0.5 + 0.5 * std::sin(2 * std::numbers::pi * std::fmod(now, PulseSeconds) / PulseSeconds));
}

constexpr Engine::Color Darkened(Engine::Color color) {
    constexpr float Factor = 0.55F;
    return {color.R * Factor, color.G * Factor, color.B * Factor, 1};
}

} // namespace

WeaponSkinLayer::WeaponSkinLayer(Engine::Node& parent, SheetLibrary& sheets)
    : _sheets(sheets),
      _slash(Draw::CreateHidden("WeaponSlash", parent)),
      _outerAura(Draw::CreateHidden("WeaponAuraOuter", parent)),
      _aura(Draw::CreateHidden("WeaponAura", parent)),
      _weapon(Draw::CreateHidden("Weapon", parent)),
      _embers(parent) {}

void WeaponSkinLayer::SetSkin(const WeaponSkin* skin) {
    _skin = skin;
    _strips.clear();
    Hide();
}

void WeaponSkinLayer::Show(std::string_view kind, int frame, Engine::Vec2 center, double now) {
    const Strips* strips = _skin ? &StripsOf(kind) : nullptr;
    if (!strips || strips->Weapon.IsEmpty()) {
        Hide();
        return;
    }
    frame = std::clamp(frame, 0, strips->Weapon.Count() - 1);
    const Engine::Sprite weapon = strips->Weapon[frame];
    const float pulse = PulseAt(now);
    const Engine::Color accent = _skin->Accent;

    Draw::ShowCentered(_weapon, weapon, center);
    Draw::ShowCentered(_aura, strips->Aura[frame], center, 1, Pulses() && pulse < PulseLow ? Darkened(accent) : accent);
    Draw::ShowCentered(_outerAura, pulse > PulseHigh ? strips->OuterAura[frame] : Engine::Sprite{}, center, 1, accent);
    Draw::ShowCentered(_slash, strips->Slash[frame], center);
    if (_skin->Glow == WeaponSkin::GlowKind::Embers) {
        UpdateEmbers(kind, frame, Draw::Around(center, weapon.Size()), now);
    }
}

void WeaponSkinLayer::Hide() {
    for (Engine::Image* image : {&_slash, &_outerAura, &_aura, &_weapon}) {
        Draw::Hide(*image);
    }
    _embers.Hide();
}

const WeaponSkinLayer::Strips& WeaponSkinLayer::StripsOf(std::string_view kind) {
    if (const auto known = _strips.find(kind); known != _strips.end()) {
        return known->second;
    }
    Strips& strips = _strips[std::string(kind)];
    strips.Weapon = _sheets.GetSheet(_skin->WeaponSheet(kind));
    if (_skin->Glow != WeaponSkin::GlowKind::None) {
        strips.Aura = _sheets.GetSheet(_skin->AuraSheet(kind));
    }
    if (Pulses()) {
        strips.OuterAura = _sheets.GetSheet(_skin->OuterAuraSheet(kind));
    }
    if (kind == WeaponSkin::AttackKind) {
        strips.Slash = _sheets.GetSheet(_skin->SlashSheet());
    }
    return strips;
}

void WeaponSkinLayer::UpdateEmbers(std::string_view kind, int frame, const Engine::Rect& rect, double now) {
    if (const auto pose = _skin->TryGetPose(kind, frame)) {
        const auto onStage = [&](Engine::Vec2 point) { return Engine::Vec2{rect.X + point.X, rect.Top() - point.Y}; };
        _embers.Feed(onStage(pose->Grip), onStage(pose->Tip), now);
    }
    _embers.Show(_skin->Accent, Darkened(_skin->Accent), now);
}

} // namespace Noruk::Game
