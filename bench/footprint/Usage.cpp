#include "footprint/Usage.h"

#include "os/FileSystem.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace Noruk::Footprint {

namespace {

double Field(const std::filesystem::path& folder, const std::string& name) {
    const std::string status = Os::Disk().Read(folder / "status");
    const std::string label = '\n' + name + ':';
    return std::stod(status.substr(status.find(label) + label.size()));
}

/// To the nanosecond, and with the threads that have ended.
double CpuSecondsOf(int process) {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("a measured program has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

Usage Usage::Of(int process) {
    const std::filesystem::path folder = "/proc/" + std::to_string(process);
    Usage usage{.CpuSeconds = CpuSecondsOf(process),
                .PeakMegabytes = Field(folder, "VmHWM") / 1024,
                .OwnMegabytes = Field(folder, "RssAnon") / 1024};
    for (const auto& thread : std::filesystem::directory_iterator(folder / "task")) {
        usage.WakeUps += Field(thread, "voluntary_ctxt_switches");
    }
    return usage;
}

} // namespace Noruk::Footprint
