#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Noruk::Server {

/// Counts the refused calls by code and by source, for a line in the operator's log. Belongs to one thread.
class RefusalTally {
public:
    static constexpr std::size_t BusiestShown = 5;
    /// Beyond this many sources in one tally, the others are counted together, so that a crowd of addresses takes no
    /// more memory.
    static constexpr std::size_t MaxSources = 10'000;

    void Count(std::string_view code, const std::string& source);

    /// What has been counted since the last report, in Korean, and a fresh start; none when nothing was refused.
    [[nodiscard]] std::optional<std::string> TakeReport();

private:
    std::map<std::string, int, std::less<>> _byCode;
    std::unordered_map<std::string, int> _bySource;
    int _others = 0;
    int _total = 0;
};

} // namespace Noruk::Server
