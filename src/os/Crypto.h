#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Unguessable values from the system's random source, and digests. Callable from any thread.
namespace Noruk::Os {

/// Two lower-case digits for each byte.
[[nodiscard]] std::string RandomHex(std::size_t bytes);

/// Each of 0 to `bound` - 1 with the same chance.
[[nodiscard]] int RandomBelow(int bound);

[[nodiscard]] std::string Sha256Hex(std::string_view data);

} // namespace Noruk::Os
