#include "services/JwtTime.h"

#include "base/Text.h"
#include "services/JsonRecord.h"

#include <sodium.h>

namespace Noruk::Game::JwtTime {

namespace {

/// Empty when the text is not base64url.
std::string Decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), "=", &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    bytes.resize(failed ? 0 : length);
    return bytes;
}

} // namespace

std::optional<std::int64_t> TryGetIssuedAt(std::string_view token) {
    const auto parts = Base::Split(token, '.');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    try {
        const std::int64_t issuedAt = JsonRecord::Parse(Decode(parts[1])).Int64("iat");
        return issuedAt >= MinPlausibleSeconds ? std::optional(issuedAt) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Noruk::Game::JwtTime
