#pragma once

#include <string_view>

namespace Noruk::Engine {

/// For a `catch (...)` block: logs the exception in flight as an error in `place`, so that the game can go on.
void LogCurrentException(std::string_view place);

} // namespace Noruk::Engine
