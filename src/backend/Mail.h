#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Noruk::Backend {

struct Reward {
    std::string Type; ///< "gold", "box", "weapon", "pet", "egg" or "petticket".
    std::string Id;
    std::int64_t Count = 0;
};

struct Mail {
    std::string Title;
    std::string Body;
    std::int64_t Until = 0; ///< Unix seconds; 0 never expires.
    std::vector<Reward> Rewards;
};

} // namespace Noruk::Backend
