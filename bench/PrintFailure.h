#pragma once

#include <fmt/core.h>

#include <exception>

namespace Noruk::Testing {

/// Runs a bench that prints its figures; a failure is printed instead, and the exit code says so.
inline int RunPrintingFailure(void (*run)()) {
    try {
        run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace Noruk::Testing
