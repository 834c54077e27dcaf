#pragma once

#include "core/SkillInfo.h"
#include "core/WeaponGrade.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RawImage.h"

#include <string>

/// The palette and the plain builders of all code-built interface. Each builder adds an active child that covers
/// its parent, and the parent owns it. Labels use the canvas's font.
namespace Noruk::Game::UiFactory {

inline constexpr Engine::Color Paper = Engine::Color::Hex(0xF7F3EA);
inline constexpr Engine::Color PaperShade = Engine::Color::Hex(0xE9E3D4);
inline constexpr Engine::Color PaperLine = Engine::Color::Hex(0xD6CFBE);
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x1C2230);
inline constexpr Engine::Color InkDim = Engine::Color::Hex(0x5C6574);
inline constexpr Engine::Color Red = Engine::Color::Hex(0xC43D3D);
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xB07418);
inline constexpr Engine::Color Fire = Engine::Color::Hex(0xD4502A);
inline constexpr Engine::Color Water = Engine::Color::Hex(0x2C6CC0);
inline constexpr Engine::Color Wind = Engine::Color::Hex(0x2C9569);
inline constexpr Engine::Color Dark = Engine::Color::Hex(0x6741A6);
inline constexpr Engine::Color Blood = Engine::Color::Hex(0xE22430);

[[nodiscard]] Engine::Color GradeColor(Core::WeaponGrade grade);
[[nodiscard]] Engine::Color ElementColor(Core::SkillElement element);

Engine::Node& CreateLayer(std::string name, Engine::Node& parent);
Engine::Image& CreateImage(std::string name, Engine::Node& parent, Engine::Color color);
Engine::RawImage& CreateRawImage(std::string name, Engine::Node& parent, Engine::TexturePtr texture = nullptr);
/// Rich text that neither wraps nor is cut.
Engine::Label& CreateLabel(std::string name, Engine::Node& parent, float fontSize, Engine::Color color,
                           Engine::Align alignment);

/// Covers the parent, less `inset` on every side.
void Stretch(Engine::Node& node, float inset = 0);
/// Places the lower-left corner from the parent's, on whole units.
void Place(Engine::Node& node, float x, float y, float width, float height);
void Place(Engine::Node& node, const Engine::Rect& rect);

} // namespace Noruk::Game::UiFactory
