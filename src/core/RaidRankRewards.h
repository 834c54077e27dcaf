#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// The pet tickets that the daily raid ranking pays, by rank from 1. A new one pays nothing.
class RaidRankRewards {
public:
    /// Reads tiers such as "1:10;2-3:5;4-10:1".
    [[nodiscard]] static RaidRankRewards Parse(std::string_view text);

    /// Of the first tier that holds the rank.
    [[nodiscard]] int TicketsFor(int rank) const;
    /// The last rank of any tier that pays; 0 when none does.
    [[nodiscard]] int MaxRank() const;
    [[nodiscard]] bool Any() const { return MaxRank() > 0; }
    /// Every tier, in one translated line.
    [[nodiscard]] std::string Describe() const;

private:
    struct Tier {
        int From;
        int To;
        int Tickets;
    };

    [[nodiscard]] static Tier ParseTier(std::string_view piece);

    std::vector<Tier> _tiers;
};

} // namespace Noruk::Core
