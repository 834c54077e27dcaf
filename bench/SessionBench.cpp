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

constexpr std::size_t TenMegabytes = 10'000'000;

/// A list member of about 10 MB made of `entry` over and over.
std::string SaveOfRepeated(std::string_view member, std::string_view entry) {
    std::string text = R"({"totalStacks":46,")" + std::string(member) + R"(":[)";
    while (text.size() < TenMegabytes) {
        text += entry;
        text += ',';
    }
    text.back() = ']';
    return text + '}';
}

void LoadOf(benchmark::State& state, const std::string& text) {
    const Testing::TempFolder folder;
    Os::Disk().Write(folder / SaveService::FileName, text);
    SaveService file(folder.Path(), [] { return 0; });
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(file.Load());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

/// A start from a save of 10 MB, nearly all of it weapon copies that no game makes.
void LoadOf10MbSave(benchmark::State& state) {
    std::string text = R"({"totalStacks":46,"weaponCopies":[)";
    for (int copy = 0; text.size() < TenMegabytes; ++copy) {
        text += R"({"id":"weapon)" + std::to_string(copy) + R"(","count":1},)";
    }
    text.back() = ']';
    LoadOf(state, text + '}');
}
BENCHMARK(LoadOf10MbSave)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Millions of values that cost a document far more than their text.
void LoadOf10MbOfEmptyLists(benchmark::State& state) {
    LoadOf(state, SaveOfRepeated("weaponCopies", "[]"));
}
BENCHMARK(LoadOf10MbOfEmptyLists)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadOf10MbOfDeepLists(benchmark::State& state) {
    constexpr int Depth = 30;
    LoadOf(state, SaveOfRepeated("eggs", std::string(Depth, '[') + std::string(Depth, ']')));
}
BENCHMARK(LoadOf10MbOfDeepLists)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Noruk::Game
