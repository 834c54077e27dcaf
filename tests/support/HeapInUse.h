#pragma once

#include <cstddef>

namespace Noruk::Testing {

/// The bytes that the allocator has handed out and not got back, the C libraries' included.
[[nodiscard]] std::size_t HeapInUse();

} // namespace Noruk::Testing
