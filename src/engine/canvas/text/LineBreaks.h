#pragma once

namespace Noruk::Engine {

/// Whether a line may end between two characters: after blanks, and inside Japanese, though never so that a closing
/// mark begins a line or an opening one ends it. Korean, which is written with blanks, keeps its words whole.
[[nodiscard]] bool MayBreakBetween(char32_t before, char32_t after);

} // namespace Noruk::Engine
