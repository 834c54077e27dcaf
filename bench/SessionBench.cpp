#include "session/GameSession.h"
#include "session/SaveService.h"
#include "support/ShippedTable.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Noruk::Game {

namespace {

using Testing::ShippedTable;

GameSession NewSession() {
    return {{}, ShippedTable, PetDef::ParseAll(ShippedTable("Pets")), {}, std::make_unique<Core::SeededRandom>(1)};
}

std::int64_t CatchUp(GameSession& session, std::int64_t presses) {
    std::int64_t played = 0;
    while (played < presses) {
        played += session.CatchUp((static_cast<double>(presses - played) + 0.5) / session.IdleStacksPerSecond()).Gold;
    }
    return played;
}

void CatchUpOf100000Presses(benchmark::State& state) {
    GameSession session = NewSession();
    std::int64_t played = 0;
    for ([[maybe_unused]] auto iteration : state) {
        played += CatchUp(session, 100'000);
    }
    state.SetItemsProcessed(played);
}
BENCHMARK(CatchUpOf100000Presses)->Unit(benchmark::kMillisecond);

void DurableSave(benchmark::State& state) {
    GameSession session = NewSession();
    CatchUp(session, 1'000'000);
    session.OpenBoxes(session.Save().weaponBoxes);

    const Testing::TempFolder folder;
    SaveService file(folder.Path(), [] { return 0; });
    for ([[maybe_unused]] auto iteration : state) {
        session.CaptureSave();
        file.Save(session.Save());
    }
}
BENCHMARK(DurableSave)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A start from a save of 10 MB, nearly all of it weapon copies that no game makes.
void LoadOf10MbSave(benchmark::State& state) {
    constexpr std::size_t Size = 10'000'000;
    std::string text = R"({"totalStacks":46,"weaponCopies":[)";
    for (int copy = 0; text.size() < Size; ++copy) {
        text += R"({"id":"weapon)" + std::to_string(copy) + R"(","count":1},)";
    }
    text.back() = ']';
    text += '}';

    const Testing::TempFolder folder;
    Os::Disk().Write(folder / SaveService::FileName, text);
    SaveService file(folder.Path(), [] { return 0; });
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(file.Load());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LoadOf10MbSave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Noruk::Game
