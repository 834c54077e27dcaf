#pragma once

#include "sheets/Arguments.h"

namespace Noruk::Sheets {

struct Particle {
    Placement Where;
    Clock Age;
};

/// The particles of a "scatter" step that are alive in this frame. A seed gives the same ones on every machine.
[[nodiscard]] std::vector<Particle> Scatter(Arguments& arguments, const Placement& centre, Clock clock);

} // namespace Noruk::Sheets
