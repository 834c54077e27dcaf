#pragma once

#include "ui/UiFactory.h"

/// The panel's palette, named by role, and its builders.
namespace Noruk::Game::PanelUi {

inline constexpr Engine::Color Background = UiFactory::Paper;
inline constexpr Engine::Color Surface = UiFactory::PaperShade;
inline constexpr Engine::Color Raised = UiFactory::PaperShade;
inline constexpr Engine::Color Border = UiFactory::PaperLine;
inline constexpr Engine::Color Text = UiFactory::Ink;
inline constexpr Engine::Color Muted = UiFactory::InkDim;
inline constexpr Engine::Color Disabled = UiFactory::InkDim;
inline constexpr Engine::Color Accent = UiFactory::Gold;
inline constexpr Engine::Color AccentSurface = UiFactory::PaperShade;
inline constexpr Engine::Color OnAccent = UiFactory::Paper;
inline constexpr Engine::Color Success = UiFactory::Wind;
inline constexpr Engine::Color Red = UiFactory::Red;

// NOLINTBEGIN(misc-unused-using-decls)
using UiFactory::CreateImage;
using UiFactory::CreateLabel;
using UiFactory::CreateLayer;
using UiFactory::GradeColor;
using UiFactory::Stretch;
// NOLINTEND(misc-unused-using-decls)

/// Keeps an icon's pixels sharp at any size.
void StyleIcon(Engine::Image& image);

/// Makes the label shrink, as far as `minSize`, to fit its line, and end in an ellipsis beyond that.
void FitLine(Engine::Label& label, float minSize);

/// An image that fades from `color` at one edge to nothing at the other.
Engine::Image& CreateFade(std::string name, Engine::Node& parent, Engine::Color color, bool opaqueAtTop);

} // namespace Noruk::Game::PanelUi
