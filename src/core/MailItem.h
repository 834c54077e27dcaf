#pragma once

#include "core/MailReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Noruk::Core {

/// One mail of the mailbox.
struct MailItem {
    /// An empty title becomes the word for mail.
    MailItem(std::string id, std::string title, std::string body, std::int64_t untilSeconds,
             std::vector<MailReward> rewards);

    std::string Id;
    std::string Title;
    std::string Body;
    std::int64_t UntilSeconds; ///< When it expires, in Unix seconds; 0 or less for never.
    std::vector<MailReward> Rewards;

    [[nodiscard]] std::string RewardLine(const MailReward::NameSource& nameOf = {}) const;
    [[nodiscard]] std::string RemainingText(std::int64_t nowSeconds) const;
    /// The first second after `nowSeconds` at which `RemainingText` reads otherwise; the largest time for never.
    [[nodiscard]] std::int64_t RemainingTextChangesAt(std::int64_t nowSeconds) const;
    /// The back end no longer grants it.
    [[nodiscard]] bool IsExpired(std::int64_t nowSeconds) const {
        return UntilSeconds >= 1 && nowSeconds >= UntilSeconds;
    }
    [[nodiscard]] bool operator==(const MailItem&) const = default;
};

} // namespace Noruk::Core
