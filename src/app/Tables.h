#pragma once

#include "engine/Resources.h"
#include "session/TableLoader.h"

// The tables and texts in the resource folder "Data/".
namespace Noruk::Game {

/// Empty when there is none.
[[nodiscard]] std::string LoadText(const Engine::Resources& resources, std::string_view name);

/// Throws when there is none.
[[nodiscard]] std::string LoadTable(const Engine::Resources& resources, std::string_view name);

/// `LoadTable` on resources that must outlive the result.
[[nodiscard]] TableLoader TablesOf(const Engine::Resources& resources);

} // namespace Noruk::Game
