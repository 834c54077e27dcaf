#include "engine/canvas/draw/Damage.h"

namespace Noruk::Engine {

namespace {

constexpr std::size_t MaxBoxes = 12;
/// About what one more box costs, in pixels drawn.
constexpr std::int64_t BoxOverhead = 1024;

} // namespace

void Damage::Add(PixelBox box) {
    if (box.IsEmpty()) {
        return;
    }
    const auto waste = [&box](const PixelBox& other) { return box.Unite(other).Area() - box.Area() - other.Area(); };
    while (!_boxes.empty()) {
        const auto nearest = std::ranges::min_element(_boxes, {}, waste);
        if (waste(*nearest) > BoxOverhead && _boxes.size() < MaxBoxes) {
            break;
        }
        box = box.Unite(*nearest);
        _boxes.erase(nearest);
    }
    _boxes.push_back(box);
}

} // namespace Noruk::Engine
