#pragma once

#include <string_view>
#include <vector>

/// Cells that hold several numbers, such as "0|1|1|2". A piece that is no number, an empty one included, throws a
/// format error that names `owner`, the id of its row.
namespace Noruk::Game::NumberLists {

[[nodiscard]] std::vector<int> ParseInts(std::string_view text, std::string_view owner, char separator = '|');
[[nodiscard]] std::vector<float> ParseFloats(std::string_view text, std::string_view owner);

} // namespace Noruk::Game::NumberLists
