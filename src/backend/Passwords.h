#pragma once

#include <cstddef>
#include <string>

namespace Noruk::Backend {

/// What one Argon2id hash takes.
struct PasswordCost {
    std::size_t MemoryBytes = std::size_t{19} * 1024 * 1024;
    unsigned Passes = 2;
};

/// Both are slow on purpose, and may be called on any thread.
[[nodiscard]] std::string HashPassword(const std::string& password, PasswordCost cost);
[[nodiscard]] bool PasswordMatches(const std::string& password, const std::string& hash);

} // namespace Noruk::Backend
