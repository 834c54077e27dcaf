#include "pacing/Report.h"

#include "base/Format.h"

#include <algorithm>
#include <iostream>

namespace Noruk::Pacing {

namespace {

std::string Text(double value) {
    return std::isinf(value) ? "never" : Base::FormatNumber(value, std::abs(value) < 100 ? "0.#" : "N0");
}

std::string Text(Aim aim) {
    if (std::isinf(aim.Least)) {
        return std::isinf(aim.Most) ? "" : "at most " + Text(aim.Most);
    }
    return std::isinf(aim.Most) ? "at least " + Text(aim.Least) : Text(aim.Least) + " to " + Text(aim.Most);
}

constexpr std::string_view RowFormat = "{0,-48}{1,14}{2,14}{3,14}   {4}\n";

} // namespace

double Quantile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1)))];
}

void Report::Heading(std::string_view title) {
    std::cout << '\n' << Base::Format(RowFormat, title, "10%", "median", "90%", "aim");
}

void Report::Row(std::string_view name, const Samples& samples, Aim aim) {
    const double median = Median(samples);
    const bool met = median >= aim.Least && median <= aim.Most;
    _allMet = _allMet && met;
    std::cout << Base::Format(RowFormat, "  " + std::string(name), Text(Quantile(samples, 0.1)), Text(median),
                              Text(Quantile(samples, 0.9)), Text(aim) + (met ? "" : "   MISSED"));
}

void Curve::Add(std::string_view figure, int day, double value) {
    auto found = std::ranges::find(_figures, figure, &Figure::Name);
    if (found == _figures.end()) {
        found = _figures.insert(found, {.Name = std::string(figure)});
    }
    found->ByDay[day].push_back(value);
}

void Curve::Print() const {
    std::cout << Base::Format("\n{0,-28}", "Medians after day");
    for (const auto& [day, samples] : _figures.front().ByDay) {
        std::cout << Base::Format("{0,14}", day);
    }
    for (const Figure& figure : _figures) {
        std::cout << Base::Format("\n  {0,-26}", figure.Name);
        for (const auto& [day, samples] : figure.ByDay) {
            std::cout << Base::Format("{0,14}", Text(Median(samples)));
        }
    }
    std::cout << '\n';
}

} // namespace Noruk::Pacing
