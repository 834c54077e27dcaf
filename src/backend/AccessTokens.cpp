#include "backend/AccessTokens.h"

#include "backend/Call.h"
#include "backend/Database.h"
#include "backend/Refusal.h"
#include "os/Crypto.h"

#include <sodium.h>

#include <array>

namespace Noruk::Backend {
namespace {

constexpr int Base64Url = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Encode(const unsigned char* bytes, std::size_t size) {
    std::string text(sodium_base64_encoded_len(size, Base64Url), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, Base64Url);
    text.pop_back();
    return text;
}

std::string Encode(const Json& value) {
    const std::string text = value.dump();
    return Encode(Bytes(text), text.size());
}

Json Decode(std::string_view part) {
    std::vector<unsigned char> bytes(part.size());
    std::size_t size = 0;
    sodium_base642bin(bytes.data(), bytes.size(), part.data(), part.size(), nullptr, &size, nullptr, Base64Url);
    bytes.resize(size);
    return Json::parse(bytes);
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
    const Json claims = Decode(content.substr(content.find('.') + 1));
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
    return Encode(signature.data(), signature.size());
}

} // namespace Noruk::Backend
