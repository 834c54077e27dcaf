#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Noruk::Game {

/// Gives the text of a table such as "Balance", or throws when there is none.
using TableLoader = std::function<std::string(std::string_view name)>;

} // namespace Noruk::Game
