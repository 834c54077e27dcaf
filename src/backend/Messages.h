#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Noruk::Backend {

/// The longest request body that the back end reads.
inline constexpr std::size_t MaxBodyBytes = std::size_t{512} * 1024;

/// One call as it came in. Nothing in it is trusted.
struct Request {
    std::string Operation;
    std::string Body;
    std::string Token;
    std::string CallId;
    /// The caller's network address, as far as it is known; empty inside the game's own back end.
    std::string Source;
    /// The blocks of addresses that hold the source, the widest first, as an attacker's addresses come together: each
    /// counts as one caller where callers share a resource.
    std::vector<std::string> SourceBlocks;
};

struct Answer {
    int Status = 0;   ///< An HTTP status.
    std::string Body; ///< A JSON object.
};

using Reply = std::function<void(Answer)>;

} // namespace Noruk::Backend
