#pragma once

#include "engine/canvas/Picture.h"
#include "platform/desktop/ScreenRect.h"

#include <optional>
#include <string_view>

namespace Noruk::Testing {

/// Finds the topmost place where a screenshot shows the text in the game's font, in one colour on a plain ground and
/// at any of the panel's sizes. The answer is the middle of the text, counted from the picture's top left.
[[nodiscard]] std::optional<Platform::ScreenPoint> FindText(const Engine::Picture& picture, std::string_view text);

} // namespace Noruk::Testing
