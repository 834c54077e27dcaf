#include "backend/AccessTokens.h"

#include "backend/Call.h"
#include "backend/Database.h"
#include "backend/Refusal.h"
#include "os/Crypto.h"

#include <sodium.h>

#include <array>

namespace Noruk::Backend {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Encode(const Json& value) {
    return Os::ToBase64Url(value.dump());
}

bool SameInConstantTime(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

AccessTokens::AccessTokens(Database& database) {
    database.Run("INSERT OR IGNORE INTO settings VALUES ('signing_key', ?)",
                 Os::RandomHex(crypto_auth_hmacsha256_KEYBYTES));
    _key = database.Text("SELECT value FROM settings WHERE name = 'signing_key'").value();
}

std::string AccessTokens::Issue(const std::string& player, std::int64_t now) const {
    const std::string content = Encode({{"alg", "HS256"}, {"typ", "JWT"}}) + '.' +
                                Encode({{"sub", player}, {"iat", now}, {"exp", now + LifeSeconds}});
    return content + '.' + Sign(content);
}

std::string AccessTokens::PlayerOf(std::string_view token, std::int64_t now) const {
    // The signature comes first: nothing that the token says, its choice of algorithm included, is read before it.
    const std::size_t lastDot = token.rfind('.');
    const std::string_view content = token.substr(0, lastDot);
    if (lastDot == std::string_view::npos || !SameInConstantTime(token.substr(lastDot + 1), Sign(content))) {
        throw Refusal(HttpStatus::Unauthorized, "bad_token", "the access token was not issued here");
    }
    const Json claims = Json::parse(Os::FromBase64Url(content.substr(content.find('.') + 1)));
    if (now >= claims.at("exp").get<std::int64_t>()) {
        throw Refusal(HttpStatus::Unauthorized, "expired_token", "the access token has expired");
    }
    return claims.at("sub");
}

std::string AccessTokens::Sign(std::string_view text) const {
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(_key), _key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature{};
    crypto_auth_hmacsha256_final(&state, signature.data());
    return Os::ToBase64Url(std::string(signature.begin(), signature.end()));
}

} // namespace Noruk::Backend
