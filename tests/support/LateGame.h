#pragma once

#include "session/WidgetSaveData.h"

namespace Noruk::Testing {

/// A save for the shipped tables: most things owned, in every state that they can be in, and the idle upgrade at its
/// top.
[[nodiscard]] Game::WidgetSaveData LateGame();

} // namespace Noruk::Testing
