#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Noruk::Core {

enum class MailRewardKind { Unknown, Gold, Box, Weapon, Pet, Egg, PetTicket };

/// One reward inside a mail.
struct MailReward {
    /// Gives a reward's display name; without one, or for an empty answer, the id is shown.
    using NameSource = std::function<std::string(const MailReward&)>;

    /// A negative count becomes 0.
    MailReward(MailRewardKind kind, std::string id, std::int64_t count);

    MailRewardKind Kind;
    std::string Id; ///< Of the weapon, the companion pet or the egg's species.
    std::int64_t Count;

    /// From the server's type word, such as "gold" or "pet_ticket".
    [[nodiscard]] static MailRewardKind ParseKind(std::string_view type);
    [[nodiscard]] static MailReward Parse(std::string_view type, std::string id, std::int64_t count);

    [[nodiscard]] std::string Describe(const NameSource& nameOf = {}) const;
    [[nodiscard]] bool operator==(const MailReward&) const = default;
};

} // namespace Noruk::Core
