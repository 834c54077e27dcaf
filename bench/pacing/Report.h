#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Pacing {

/// One figure, as each seed had it.
using Samples = std::vector<double>;

/// The value that this share of the samples lies below.
[[nodiscard]] double Quantile(Samples samples, double share);
[[nodiscard]] inline double Median(const Samples& samples) {
    return Quantile(samples, 0.5);
}

/// The range that a median should lie in, both ends included.
struct Aim {
    double Least = -HUGE_VAL;
    double Most = HUGE_VAL;
};

/// Prints figures beside their aims, and remembers whether any was missed.
class Report {
public:
    static void Heading(std::string_view title);
    void Row(std::string_view name, const Samples& samples, Aim aim = {});

    [[nodiscard]] bool AllMet() const { return _allMet; }

private:
    bool _allMet = true;
};

/// Figures by day, printed as a table of medians with one column a day.
class Curve {
public:
    void Add(std::string_view figure, int day, double value);
    void Print() const;

private:
    struct Figure {
        std::string Name;
        std::map<int, Samples> ByDay;
    };

    std::vector<Figure> _figures;
};

} // namespace Noruk::Pacing
