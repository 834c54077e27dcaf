#pragma once

#include <cstdint>

namespace Noruk::Testing {

/// How often the program has called `new` so far. AllocationCount.cpp replaces the global operator to count them.
[[nodiscard]] std::int64_t AllocationCount();

} // namespace Noruk::Testing
