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

std::string Hmac(std::string_view key, std::string_view text) {
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature{};
    crypto_auth_hmacsha256_final(&state, signature.data());
    return Os::ToBase64Url(std::string(signature.begin(), signature.end()));
}

constexpr std::size_t ProofNonceBytes = 16;

} // namespace

AccessTokens::AccessTokens(Database& database) {
    database.Run("INSERT OR IGNORE INTO settings VALUES ('signing_key', ?)",
                 Os::RandomHex(crypto_auth_hmacsha256_KEYBYTES));
    _key = database.Text("SELECT value FROM settings WHERE name = 'signing_key'").value();
    // A text that no token is made of, so that no proof is ever a token's signature.
    _proofKey = Sign("sign-in proofs");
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

std::string AccessTokens::Prove(const std::string& player) const {
    const std::string nonce = Os::RandomHex(ProofNonceBytes);
    return nonce + '.' + SignProof(player, nonce);
}

bool AccessTokens::Proves(std::string_view proof, const std::string& player) const {
    const std::size_t dot = proof.find('.');
    return dot != std::string_view::npos &&
           SameInConstantTime(proof.substr(dot + 1), SignProof(player, proof.substr(0, dot)));
}

std::string AccessTokens::Sign(std::string_view text) const {
    return Hmac(_key, text);
}

std::string AccessTokens::SignProof(const std::string& player, std::string_view nonce) const {
    return Hmac(_proofKey, player + '.' + std::string(nonce));
}

} // namespace Noruk::Backend
