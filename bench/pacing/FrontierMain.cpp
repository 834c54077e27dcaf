// Plays the frontier on the shipped tables and compares it with the table "Frontier" that they ship with; fails when
// that table no longer follows from the others. `frontier_bench write` writes it anew. docs/server.md has the
// reasoning.

#include "backend/Frontier.h"
#include "base/Format.h"
#include "os/FileSystem.h"
#include "pacing/Frontier.h"
#include "support/Folders.h"
#include "support/ShippedTable.h"

#include <algorithm>
#include <future>
#include <iostream>
#include <limits>
#include <string_view>
#include <vector>

namespace Noruk::Pacing {
namespace {

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

/// The lowest best stage at that age of the runs that got so far.
int LeastAt(std::span<const FrontierRun> runs, int second) {
    int least = std::numeric_limits<int>::max();
    for (const FrontierRun& run : runs) {
        if (run.Days * Day < second) {
            continue;
        }
        least = std::min(least, static_cast<int>(std::ranges::upper_bound(run.Since, second) - run.Since.begin()) - 1);
    }
    return least;
}

void Print(std::span<const FrontierRun> runs, const Backend::Frontier& frontier) {
    constexpr std::string_view Format = "{0,-24}{1,18}{2,18}\n";
    std::cout << Base::Format(Format, "At the account's age", "least of the seeds", "frontier");
    const struct {
        std::string_view Name;
        int Seconds;
    } ages[] = {{"first second", 1},   {"1 hour", Hour},        {"1 day", Day},         {"7 days", 7 * Day},
                {"30 days", 30 * Day}, {"365 days", 365 * Day}, {"730 days", 730 * Day}};
    for (const auto& [name, seconds] : ages) {
        const std::string least = seconds <= FrontierDays * Day ? std::to_string(LeastAt(runs, seconds)) : "";
        std::cout << Base::Format(Format, name, least, frontier.StageAt(seconds));
    }
    std::cout << '\n' << Base::Format(Format, "At the held stage", "", "frontier's raid");
    for (const int stage : {0, 10, 50, 100, 200, 500, 1000, 2000, 3000, 5000}) {
        std::cout << Base::Format(Format, stage, "",
                                  Base::FormatNumber(static_cast<double>(frontier.RaidAt(stage)), "N0"));
    }
}

} // namespace
} // namespace Noruk::Pacing

int main(int argc, char** argv) {
    using namespace Noruk;
    using namespace Noruk::Pacing;
    const bool write = argc > 1 && std::string_view(argv[1]) == "write";

    std::vector<std::future<FrontierRun>> playing;
    for (int seed = 0; seed < FrontierEarlySeeds; ++seed) {
        const int days = seed < FrontierSeeds ? FrontierDays : FrontierEarlyDays;
        playing.push_back(std::async(std::launch::async, PlayFrontier, seed, days));
    }
    std::vector<FrontierRun> runs;
    for (auto& run : playing) {
        runs.push_back(run.get());
    }
    const std::string table = FrontierTable(runs);
    const Backend::Frontier frontier = Backend::Frontier::Parse(table);
    Print(runs, frontier);

    const auto file = Testing::SourceFolder() / "Resources/Data/Frontier.csv";
    if (write) {
        Os::Disk().Write(file, table);
        std::cout << "\nWritten: " << file.string() << '\n';
    } else if (Testing::ShippedTable("Frontier") != table) {
        std::cout << "\nResources/Data/Frontier.csv no longer follows from the other tables. Run: "
                     "build/release/bench/frontier_bench write\n";
        return 1;
    } else {
        std::cout << "\nResources/Data/Frontier.csv follows from the other tables.\n";
    }
    return 0;
}
