#include "AllocationCount.h"
#include "support/PanelRig.h"
#include "support/PanelSamples.h"

#include <benchmark/benchmark.h>

namespace Noruk::Game {

namespace {

using Testing::PanelRig;

/// A whole frame of the open panel in which nothing changes, with the pointer resting on a button and its tooltip open.
void RestingFrame(benchmark::State& state) {
    const auto tab = static_cast<PanelTab>(state.range(0));
    PanelRig rig({.Tables = Testing::ShippedTable});
    const Testing::PanelSamples samples;
    rig.Panel.Open(tab);
    const Engine::Vec2 pointer = rig.CenterOf("Settings");
    const auto frame = [&](double seconds) {
        rig.Panel.PointerMove(pointer, true);
        rig.Frame(seconds);
        samples.Push(rig.Panel);
        return rig.Redraws();
    };
    frame(0);
    frame(5);

    const std::int64_t allocationsBefore = Testing::AllocationCount();
    std::int64_t redraws = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        redraws += frame(1.0 / 30) ? 1 : 0;
    }
    const std::int64_t allocations = Testing::AllocationCount() - allocationsBefore;
    const auto perFrame = [](std::int64_t total) {
        return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocations"] = perFrame(allocations);
    state.counters["redraws"] = perFrame(redraws);
    state.SetLabel(TabId(tab));
}
BENCHMARK(RestingFrame)->DenseRange(0, PanelTabCount - 1);

/// One of the sixty frames a second, drawn, while the largest batch of boxes streams by.
void StreamFrame(benchmark::State& state) {
    PanelRig rig({.Tables = Testing::ShippedTable});
    Core::SeededRandom random(1);
    std::vector<BoxResult> results(GameSession::MostBoxesAtOnce);
    std::ranges::generate(results, [&] { return BoxResult{&rig.Session.Gacha().Roll(random), 2}; });
    for ([[maybe_unused]] const auto iteration : state) {
        if (!rig.Panel.IsOpeningBoxes()) {
            rig.Panel.PlayBoxResults(results, rig.Time);
        }
        rig.Frame(1.0 / 60);
        rig.Redraws();
    }
}
BENCHMARK(StreamFrame)->Unit(benchmark::kMicrosecond);

/// The same for the busiest enhance card, from its suspense to its fade.
void EnhanceFrame(benchmark::State& state) {
    PanelRig rig({.Tables = Testing::ShippedTable});
    const Core::EnhanceResult result{.Weapon = &rig.Session.Weapon(), .Success = true, .Maxed = true};
    rig.Panel.Open(PanelTab::Weapon);
    for ([[maybe_unused]] const auto iteration : state) {
        rig.Panel.PlayEnhance(result, rig.Time, nullptr);
        rig.Frame(1.0 / 60);
        rig.Redraws();
    }
}
BENCHMARK(EnhanceFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Noruk::Game
