#include "sheets/Scatter.h"

#include <random>

namespace Noruk::Sheets {

std::vector<Particle> Scatter(Arguments& arguments, const Placement& centre, Clock clock) {
    const int count = NearestPixel(arguments.Number("count", 8));
    const Point radii = arguments.Pair("r").value_or(Point{});
    const Point angles = arguments.Pair("angles").value_or(Point{0, FullTurn});
    const Point area = arguments.Pair("area").value_or(Point{});
    const double jitter = arguments.Number("jitter", 0);
    const int stagger = NearestPixel(arguments.Number("stagger", 0));
    const bool loops = arguments.Flag("loop");
    const bool aims = arguments.Flag("aim");

    // The engine's output is fixed by the standard; that of the distributions is not.
    std::mt19937 engine(static_cast<unsigned>(NearestPixel(arguments.Number("seed", 1))));
    const auto random = [&] { return static_cast<double>(engine()) / (std::mt19937::max() + 1.0); };

    std::vector<Particle> particles;
    for (int i = 0; i < count; ++i) {
        const double angle = std::lerp(angles.X, angles.Y, (i + 0.5 + jitter * (random() - 0.5)) / count);
        const Point outwards = Direction(angle) * (1 - jitter * random());
        // Each particle has its own column of the area, so that they never clump.
        const Point inArea{((i + random()) / count - 0.5) * area.X, (random() - 0.5) * area.Y};
        const int delay = static_cast<int>(random() * (loops ? clock.Count : stagger + 1));
        const Clock age = loops ? Clock{(clock.Frame + delay) % clock.Count, clock.Count}
                                : Clock{clock.Frame - delay, clock.Count - stagger};
        if (age.Frame >= 0 && age.Frame < age.Count) {
            Placement where = centre.Moved(inArea + Point{outwards.X * radii.X, outwards.Y * radii.Y});
            where.Origin = {1.0 * NearestPixel(where.Origin.X), 1.0 * NearestPixel(where.Origin.Y)};
            particles.push_back({aims ? where.Turned(angle) : where, age});
        }
    }
    return particles;
}

} // namespace Noruk::Sheets
