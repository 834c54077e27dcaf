#include "server/RefusalTally.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace Noruk::Server {

void RefusalTally::Count(std::string_view code, const std::string& source) {
    ++_total;
    const auto known = _byCode.find(code);
    ++(known != _byCode.end() ? known->second : _byCode[std::string(code)]);
    if (_bySource.size() < MaxSources || _bySource.contains(source)) {
        ++_bySource[source];
    } else {
        ++_others;
    }
}

std::optional<std::string> RefusalTally::TakeReport() {
    if (_total == 0) {
        return std::nullopt;
    }
    std::string codes;
    for (const auto& [code, count] : _byCode) {
        codes += fmt::format("{}{} {}", codes.empty() ? "" : ", ", code, count);
    }
    std::vector<std::pair<std::string, int>> busiest(_bySource.begin(), _bySource.end());
    const auto shown = busiest.begin() + static_cast<std::ptrdiff_t>(std::min(BusiestShown, busiest.size()));
    std::partial_sort(busiest.begin(), shown, busiest.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string sources;
    for (auto source = busiest.begin(); source != shown; ++source) {
        sources += fmt::format("{}{} {}", sources.empty() ? "" : ", ", source->first, source->second);
    }
    std::string report =
        fmt::format("거절한 요청 {}건 (주소 {}곳{}): {}; 가장 많은 주소: {}", _total, busiest.size(),
                    _others > 0 ? fmt::format(", 그 밖의 주소에서 {}건", _others) : "", codes, sources);
    *this = {};
    return report;
}

} // namespace Noruk::Server
