#include "backend/AccessTokens.h"
#include "backend/Database.h"
#include "backend/Refusal.h"
#include "fuzz/Targets.h"
#include "os/Crypto.h"
#include "services/JwtTime.h"

namespace Noruk::Fuzz {
namespace {

constexpr std::int64_t Now = 1'800'000'000;

bool Admits(const Backend::AccessTokens& tokens, std::string_view token) {
    try {
        return !tokens.PlayerOf(token, Now).empty();
    } catch (const Backend::Refusal&) {
        return false;
    }
}

} // namespace

void Token(std::string_view input) {
    static Backend::Database database({}, {.CacheKib = 64});
    static const Backend::AccessTokens tokens(database);
    static const std::string genuine = tokens.Issue("player", Now);
    Require(Admits(tokens, genuine) && Game::JwtTime::TryGetIssuedAt(genuine) == Now, "a genuine token is read");

    // The input as a whole token, as the claims under a genuine signature, and in place of that signature.
    const std::string text(input);
    const std::size_t claims = genuine.find('.') + 1;
    const std::size_t signature = genuine.rfind('.');
    for (const std::string& token :
         {text, genuine.substr(0, claims) + Os::ToBase64Url(text) + genuine.substr(signature),
          genuine.substr(0, signature) + text, genuine + text, text + genuine}) {
        Require(token == genuine || !Admits(tokens, token), "only a genuine token is admitted");
        Require(Game::JwtTime::TryGetIssuedAt(token).value_or(Now) >= Game::JwtTime::MinPlausibleSeconds,
                "the time of issue is plausible");
    }
}

} // namespace Noruk::Fuzz
