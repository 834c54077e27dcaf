#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Backend {

class Database;

/// Issues and checks JSON Web Tokens (HS256) under a key that is drawn when the database is first opened, and the
/// proofs that a machine has signed in to a player with its password, under another key drawn from that one.
class AccessTokens {
public:
    static constexpr std::int64_t LifeSeconds = 3600;

    explicit AccessTokens(Database& database);

    [[nodiscard]] std::string Issue(const std::string& player, std::int64_t now) const;

    /// Whose token this is; throws a Refusal when it is not one of ours or has expired.
    [[nodiscard]] std::string PlayerOf(std::string_view token, std::int64_t now) const;

    /// A new proof, unlike every other, for a machine that has just shown the player's password. It does not expire.
    [[nodiscard]] std::string Prove(const std::string& player) const;
    /// Whether the text is a proof that was given for this player.
    [[nodiscard]] bool Proves(std::string_view proof, const std::string& player) const;

private:
    [[nodiscard]] std::string Sign(std::string_view text) const;
    [[nodiscard]] std::string SignProof(const std::string& player, std::string_view nonce) const;

    std::string _key;
    std::string _proofKey;
};

} // namespace Noruk::Backend
