#include "core/RaidRankRewards.h"

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/L.h"

#include <algorithm>

namespace Noruk::Core {

RaidRankRewards RaidRankRewards::Parse(std::string_view text) {
    RaidRankRewards rewards;
    for (const std::string_view piece : Base::Split(text, ';')) {
        if (!Base::IsBlank(piece)) {
            rewards._tiers.push_back(ParseTier(Base::Trim(piece)));
        }
    }
    return rewards;
}

RaidRankRewards::Tier RaidRankRewards::ParseTier(std::string_view piece) {
    const std::size_t colon = piece.find(':');
    if (colon == piece.npos || colon == 0) {
        throw Base::FormatError(Base::Format("레이드 순위 보상 조각이 '순위:장'이 아니다: '{0}'", piece));
    }

    const std::string_view ranks = piece.substr(0, colon);
    const std::size_t dash = ranks.find('-');
    const auto from = Base::ParseInt(ranks.substr(0, dash));
    const auto to = dash == ranks.npos ? from : Base::ParseInt(ranks.substr(dash + 1));
    const auto tickets = Base::ParseInt(piece.substr(colon + 1));
    if (!from || !to || !tickets) {
        throw Base::FormatError(Base::Format("레이드 순위 보상이 숫자가 아니다: '{0}'", piece));
    }
    if (*from <= 0 || *to < *from || *tickets < 0) {
        throw Base::FormatError(Base::Format("레이드 순위 보상 범위가 이상하다: '{0}'", piece));
    }
    return {*from, *to, *tickets};
}

int RaidRankRewards::TicketsFor(int rank) const {
    const auto found =
        std::ranges::find_if(_tiers, [rank](const Tier& tier) { return tier.From <= rank && rank <= tier.To; });
    return found == _tiers.end() ? 0 : found->Tickets;
}

int RaidRankRewards::MaxRank() const {
    int maxRank = 0;
    for (const Tier& tier : _tiers) {
        if (tier.Tickets > 0) {
            maxRank = std::max(maxRank, tier.To);
        }
    }
    return maxRank;
}

std::string RaidRankRewards::Describe() const {
    std::vector<std::string> pieces;
    for (const Tier& tier : _tiers) {
        const std::string ranks = Base::Format(tier.From == tier.To ? "{0}" : "{0}~{1}", tier.From, tier.To);
        pieces.push_back(L::F("{0}위 {1}장", ranks, tier.Tickets));
    }
    return Base::Join(pieces, ", ");
}

} // namespace Noruk::Core
