#include "AllocationCount.h"
#include "core/Adventure.h"
#include "core/SkillBook.h"
#include "support/FixtureTables.h"

#include <benchmark/benchmark.h>

namespace Noruk::Core {

namespace {

/// Presses with everything switched on: skill, clicks, critical hits, a battle pet, drops, scaled rewards and bosses.
void Press(benchmark::State& state, std::string_view monsterBaseHp, int stepsReduction) {
    Testing::FixtureTables tables;
    tables.SetBalance("monsterBaseHp", monsterBaseHp);
    for (const char* key : {"monsterHpStagePower", "expStagePower", "goldStagePower"}) {
        tables.SetBalance(key, "0.9");
    }
    for (const char* key : {"clickCritBonus", "clickSkillProcChance", "weaponBoxDropChance", "eggDropChance"}) {
        tables.SetBalance(key, "0.1");
    }
    const auto balance = AdventureBalance::Parse(tables("Balance"));
    const auto roster = MonsterRoster::Parse(tables("Monsters"));
    SeededRandom random(1);
    Adventure adventure(balance, roster, {}, random, JobInfo::Parse(tables("Jobs")));
    adventure.SetJob("rogue");
    adventure.SetSkill(*SkillBook::Parse(tables("Skills")).Find("stab"));
    adventure.Modifiers() = {
        .ExpMultiplier = 1.1, .GoldMultiplier = 1.1, .BattlePetPower = 0.3, .StepsReduction = stepsReduction};

    const std::int64_t allocationsBefore = Testing::AllocationCount();
    unsigned presses = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(adventure.Press(++presses % 8 == 0));
    }
    const std::int64_t allocated = Testing::AllocationCount() - allocationsBefore;

    state.SetItemsProcessed(state.iterations());
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["kills"] = {static_cast<double>(adventure.State().Kills), benchmark::Counter::kAvgIterations};
    if (allocated > 0) {
        state.SkipWithError("A press allocated memory");
    }
}

BENCHMARK_CAPTURE(Press, WalkingAndFighting, "300", 0);
BENCHMARK_CAPTURE(Press, EveryPressKills, "1e-9", 3);

} // namespace

} // namespace Noruk::Core
