#pragma once

#include "panel/SpecLine.h"

#include <vector>

namespace Noruk::Game {

class GameSession;

/// Explains every derived number of the hero: its name, its value as the game uses it now, and what it is made of.
namespace SpecSheet {

/// Three sections, each under a header: combat, rewards and progress.
[[nodiscard]] std::vector<SpecLine> Build(const GameSession& session);

} // namespace SpecSheet

} // namespace Noruk::Game
