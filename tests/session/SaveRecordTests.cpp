#include "session/SaveJson.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Noruk::Game {

namespace {

using testing::ElementsAre;

/// Every member with a value of its own, so that a swapped, dropped or reordered key shows.
constexpr std::string_view FullRecord =
    R"({"version":8,"totalStacks":9223372036854775807,"killGold":9007199254740993,"lastSeenUnixSeconds":4,)"
    R"("savedUnixSeconds":5,"lastSeenServerSeconds":6,"unverifiedLiveSeconds":7.1,"unverifiedGrantedSeconds":8.5,)"
    R"("idleDebtSeconds":0.30000000000000004,"spentStacks":10,"lostStacks":11,"idleLevel":12,"dropLevel":13,)"
    R"("attackLevel":14,"moveLevel":15,"critLevel":16,"weaponId":"칼","weaponCopies":[{"id":"a","count":18}],)"
    R"("weaponMastery":[{"id":"b","exp":19}],"weaponEnhance":[{"id":"c","level":20}],"weaponBoxes":21,"petId":"Cat",)"
    R"("petCopies":[{"id":"d","count":23}],"battlePetId":"e","eggs":[{"id":"f","count":25}],)"
    R"("battlePets":[{"id":"g","level":26}],"incubatingEgg":"h","incubationPresses":28,"chatMuted":["i","j"],)"
    R"("widgetScale":1.25,"widgetLength":31,"widgetTransparency":32,"ownedWeapons":[],"heroId":"k","weaponSkin":"l",)"
    R"("job":"m","jobs":[{"id":"m","level":42,"exp":43}],"jobWeapons":[{"job":"m","weaponId":"n"}],)"
    R"("monsterNumber":39,"stepsToMonster":40,"monsterHp":41,"level":42,"exp":43,"kills":44,"totalSteps":45,)"
    R"("stage":46,"bestStage":47,"fieldKills":48,"bossActive":true,"bossAttacksLeft":50,"bossTimeLeft":51.5,)"
    R"("bossAutoOff":true,"raidDay":20260101,"raidUsed":54,"raidBest":55,"raidLast":56,"raidRuns":57,"petTickets":58,"creditedCalls":["o"]})";

WidgetSaveData Migrated(std::string_view text) {
    WidgetSaveData data = SaveJson::Read(text).value();
    data.Migrate();
    return data;
}

} // namespace

TEST(SaveRecord, KeepsEveryMemberInOrderAndEveryDigit) {
    WidgetSaveData data = Migrated(FullRecord);
    EXPECT_EQ(SaveJson::Write(data), FullRecord);

    data.CopyFrom(data.ToAdventureState());
    EXPECT_EQ(SaveJson::Write(data), FullRecord);
    EXPECT_EQ(SaveJson::Read(SaveJson::Write({})), WidgetSaveData{});
}

TEST(SaveRecord, WritesOnlyWhatItCanReadBack) {
    const auto data = Migrated(SaveJson::Write({.unverifiedLiveSeconds = std::nan(""),
                                                .idleDebtSeconds = HUGE_VAL,
                                                .chatMuted = {"\xFF"},
                                                .widgetScale = HUGE_VALF}));
    EXPECT_EQ(data.unverifiedLiveSeconds, 0);
    EXPECT_TRUE(std::isfinite(data.idleDebtSeconds));
    EXPECT_TRUE(std::isfinite(data.widgetScale));
}

TEST(SaveRecord, RefusesTextsThatAreNoRecord) {
    const std::string texts[] = {
        "{",
        "[]",
        "null",
        R"({"bossTimeLeft":1e999})",
        "{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "{\"x\":\"]]]]\",\"y\":" + std::string(32, '[') + std::string(32, ']') + "}",
    };
    for (const std::string& text : texts) {
        EXPECT_ANY_THROW((void)SaveJson::Read(text)) << text.substr(0, 40);
    }
    EXPECT_FALSE(SaveJson::Read(" \n"));
    EXPECT_EQ(SaveJson::Read("\xEF\xBB\xBF{\"later\":[1],\"eggs\":null,\"job\":null}"), WidgetSaveData{});
    const std::string deepInAString = std::string(40, '[') + R"(\"{{)";
    EXPECT_EQ(SaveJson::Read(R"({"job":")" + deepInAString + "\"}").value().job, std::string(40, '[') + "\"{{");
}

TEST(SaveRecord, GivesAMemberThatItCannotHoldItsBoundOrItsDefaultAndKeepsTheRest) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    constexpr int MostInt = std::numeric_limits<int>::max();
    const struct {
        std::string_view member;
        WidgetSaveData read;
        std::vector<std::string> repaired;
    } cases[] = {
        {R"("kills":1000000000000000000000000000000)", {.kills = Most}, {"kills"}},
        {R"("kills":-1e30)", {.kills = Least}, {"kills"}},
        {R"("kills":9223372036854775808)", {.kills = Most}, {"kills"}},
        {R"("kills":4.0)", {.kills = 4}, {}},
        {R"("stage":2147483648)", {.stage = MostInt}, {"stage"}},
        {R"("stage":-2147483649)", {.stage = std::numeric_limits<int>::min()}, {"stage"}},
        {R"("stage":"3")", {}, {"stage"}},
        {R"("stage":1.5)", {}, {"stage"}},
        {R"("stage":null)", {}, {"stage"}},
        {R"("bossActive":1)", {}, {"bossActive"}},
        {R"("widgetScale":1e300)", {.widgetScale = std::numeric_limits<float>::max()}, {"widgetScale"}},
        {R"("bossTimeLeft":"soon")", {}, {"bossTimeLeft"}},
        {R"("weaponId":5)", {}, {"weaponId"}},
        {R"("eggs":{})", {}, {"eggs"}},
        {R"("eggs":[3,{"id":"a","count":1e30},{"id":7,"count":2}])",
         {.eggs = {{"a", MostInt}, {"", 2}}},
         {"eggs", "eggs.count", "eggs.id"}},
        {R"("chatMuted":["a",1,"b"])", {.chatMuted = {"a", "b"}}, {"chatMuted"}},
        {R"("jobs":[{"id":"m","level":1,"exp":"x"}])", {.jobs = {{"m", 1, 0}}}, {"jobs.exp"}},
    };
    for (const auto& [member, read, repaired] : cases) {
        SCOPED_TRACE(member);
        WidgetSaveData expected = read;
        expected.totalStacks = 46;
        expected.weaponBoxes = 3;
        expected.petTickets = 2;
        std::vector<std::string> named;
        const std::string text = R"({"totalStacks":46,"weaponBoxes":3,)" + std::string(member) + R"(,"petTickets":2})";
        EXPECT_EQ(SaveJson::Read(text, named), expected);
        EXPECT_EQ(named, repaired);
        EXPECT_EQ(SaveJson::Read(text), expected);
    }
}

TEST(SaveRecord, HoldsEveryListToWhatTheGameCanMake) {
    const std::size_t most = SaveJson::MostEntries;
    std::string copies;
    for (std::size_t copy = 0; copy < most + 5; ++copy) {
        copies += R"({"id":"w)" + std::to_string(copy) + R"(","count":1},)";
    }
    copies.pop_back();
    std::vector<std::string> named;
    const WidgetSaveData data = SaveJson::Read(R"({"weaponCopies":[)" + copies + "]}", named).value();
    ASSERT_EQ(data.weaponCopies.size(), most);
    EXPECT_EQ(data.weaponCopies.back(), (WeaponCopy{"w" + std::to_string(most - 1), 1}));
    EXPECT_EQ(named, std::vector<std::string>{"weaponCopies"});
}

TEST(SaveRecord, BringsEveryVersionUpToDate) {
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        const WidgetSaveData data = Migrated(R"({"version":)" + std::to_string(version) +
                                             R"(,"petId":"cat_ANIm","stage":40,"bestStage":39,"level":7,
                "bossActive":true,"ownedWeapons":["a","","b","b"],"weaponCopies":[{"id":"a","count":3}],
                "weaponBoxes":-1,"incubationPresses":-1})");
        const std::string pet = version == 1 ? "Cat" : "cat_ANIm";
        EXPECT_EQ(data.version, 8);
        EXPECT_EQ(data.petId, pet);
        EXPECT_EQ(data.petCopies, (version < 7 ? std::vector<PetCopy>{{pet, 1}} : std::vector<PetCopy>{}));
        EXPECT_EQ(data.stage, version <= 7 ? 1 : 40);
        EXPECT_EQ(data.bestStage, version <= 7 ? 0 : 39);
        EXPECT_EQ(data.bossActive, version > 7);
        EXPECT_EQ(data.ToAdventureState().Level(), 7);
        EXPECT_THAT(data.weaponCopies, ElementsAre(WeaponCopy{"a", 3}, WeaponCopy{"b", 1}));
        EXPECT_TRUE(data.ownedWeapons.empty());
        EXPECT_EQ(data.weaponBoxes + data.incubationPresses, 0);
    }
    EXPECT_EQ(Migrated(R"({"stage":40})").stage, 40);
}

TEST(SaveRecord, SortsListsByUtf16AndKeepsAJobsLastWeapon) {
    WidgetSaveData data{.jobWeapons = {{"knight", "w1"}, {"knight", "w2"}, {"mage", ""}}};
    EXPECT_THAT(data.JobWeaponMap(), ElementsAre(testing::Pair("knight", "w2")));
    data.SetEggs({{"！", 1}, {"😀", 2}, {"alpha", 3}, {"Zeta", 4}});
    EXPECT_THAT(data.eggs, ElementsAre(EggCopy{"Zeta", 4}, EggCopy{"alpha", 3}, EggCopy{"😀", 2}, EggCopy{"！", 1}));
}

} // namespace Noruk::Game
