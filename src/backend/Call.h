#pragma once

#include "backend/Messages.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Noruk::Backend {

using Json = nlohmann::json;

/// A request's JSON body. Every reader names the bounds that it accepts and throws a Refusal for anything else.
class Arguments {
public:
    /// An empty body counts as an empty object.
    static Arguments Parse(const std::string& body);

    /// False for null, too.
    [[nodiscard]] bool Has(const char* key) const;
    [[nodiscard]] bool Flag(const char* key) const;
    [[nodiscard]] std::int64_t Integer(const char* key, std::int64_t min, std::int64_t max) const;
    [[nodiscard]] const std::string& Text(const char* key, std::size_t maxBytes) const;
    [[nodiscard]] const std::string& Id(const char* key) const;
    [[nodiscard]] std::vector<std::string> Ids(const char* key, std::size_t maxCount) const;

private:
    [[nodiscard]] const Json& Field(const char* key) const;

    /// Shared, since copying a hostile, deeply nested value would overflow the stack.
    std::shared_ptr<const Json> _object;
};

/// 1 to 64 ASCII letters, digits, "-" and "_": the form of call ids, player ids, cloud keys and the like.
[[nodiscard]] bool IsId(std::string_view text);

/// A request that has passed the door.
struct Call {
    std::string Operation;
    std::string Player;                    ///< From the token; empty for the calls that need none.
    std::string Id;                        ///< Set when, and only when, the call changes something.
    std::string Source;                    ///< As the request has it.
    std::vector<std::string> SourceBlocks; ///< As the request has them.
    Arguments Args;
    std::int64_t Now = 0;
    Reply Respond;
};

} // namespace Noruk::Backend
