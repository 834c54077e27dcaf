#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Testing {

/// The keys that a C++ source asks `L` for: the literal in each `L::T`, `L::F` and `L::Key`, and "context|text" for
/// each `L::Tc`, as the compiler reads them. Calls with another kind of argument and comment lines give none.
[[nodiscard]] std::vector<std::string> TranslatedTexts(std::string_view source);

} // namespace Noruk::Testing
