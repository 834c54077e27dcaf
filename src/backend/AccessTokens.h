#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Noruk::Backend {

class Database;

/// Issues and checks JSON Web Tokens (HS256) under a key that is drawn when the database is first opened.
class AccessTokens {
public:
    static constexpr std::int64_t LifeSeconds = 3600;

    explicit AccessTokens(Database& database);

    [[nodiscard]] std::string Issue(const std::string& player, std::int64_t now) const;

    /// Whose token this is; throws a Refusal when it is not one of ours or has expired.
    [[nodiscard]] std::string PlayerOf(std::string_view token, std::int64_t now) const;

private:
    [[nodiscard]] std::string Sign(std::string_view text) const;

    std::string _key;
};

} // namespace Noruk::Backend
