#pragma once

namespace Noruk::Footprint {

/// What a living Linux process has used so far, all its threads together.
struct Usage {
    double CpuSeconds = 0;
    double WakeUps = 0;
    double PeakMegabytes = 0; ///< resident, shared libraries included
    double OwnMegabytes = 0;  ///< resident now, and backed by no file

    [[nodiscard]] static Usage Of(int process);
};

} // namespace Noruk::Footprint
