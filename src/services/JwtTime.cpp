#include "services/JwtTime.h"

#include "base/Text.h"
#include "os/Crypto.h"
#include "services/JsonRecord.h"

namespace Noruk::Game::JwtTime {

std::optional<std::int64_t> TryGetIssuedAt(std::string_view token) {
    const auto parts = Base::Split(token, '.');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    try {
        const std::int64_t issuedAt = JsonRecord::Parse(Os::FromBase64Url(parts[1])).Int64("iat");
        return issuedAt >= MinPlausibleSeconds ? std::optional(issuedAt) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Noruk::Game::JwtTime
