#include "session/SaveJson.h"

#include "core/Protocol.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Noruk::Game {

namespace {

using testing::ElementsAre;
using Json = nlohmann::ordered_json;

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
    R"("job":"m","jobs":[{"id":"m","level":42,"exp":43},{"id":"p","level":5,"exp":6}],"jobWeapons":[{"job":"m","weaponId":"n"}],)"
    R"("monsterNumber":39,"stepsToMonster":40,"monsterHp":41,"level":42,"exp":43,"kills":44,"totalSteps":45,)"
    R"("stage":46,"bestStage":47,"fieldKills":48,"bossActive":true,"bossAttacksLeft":50,"bossTimeLeft":51.5,)"
    R"("bossAutoOff":true,"raidDay":20260101,"raidUsed":54,"raidBest":55,"raidLast":56,"raidRuns":57,"petTickets":58,"creditedCalls":["o"]})";

WidgetSaveData Migrated(std::string_view text) {
    WidgetSaveData data = SaveJson::Read(text).value();
    data.Migrate();
    return data;
}

/// What a start and the next save make of a record, as text.
Json Restarted(WidgetSaveData data) {
    data.Migrate();
    data.CopyFrom(data.ToAdventureState());
    return Json::parse(SaveJson::Write(data));
}

/// Whether a member or an entry that holds `good` may also hold `value`. No whole number is tried, since each is some
/// older version; a list's texts are never empty.
bool MayHold(const Json& good, const Json& value, bool entry = false) {
    if (good.is_number_float()) {
        return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 3;
    }
    if (good.is_number()) {
        return value.is_number_integer() && value.get<std::int64_t>() >= 0;
    }
    if (good.is_string()) {
        const std::size_t length = value.is_string() ? value.get_ref<const std::string&>().size() : 0;
        return value.is_string() && length <= Core::Protocol::MaxIdLength && (length > 0 || !entry);
    }
    return good.is_array() ? value == Json::array() : good.is_boolean() && value.is_boolean();
}

/// Reads `text` and checks that only the member at `place` (nothing for an entry left out) changed, that it is named
/// alone, and that it now holds what the record can.
void ExpectCostsOnlyItself(const Json& text, const Json::json_pointer& place, const std::string& name) {
    SCOPED_TRACE(name + " in " + text.dump().substr(0, 300));
    std::vector<std::string> named;
    const WidgetSaveData read = SaveJson::Read(text.dump(), named).value();
    EXPECT_EQ(named, std::vector<std::string>{name});
    std::vector<std::string> again;
    (void)SaveJson::Read(SaveJson::Write(read), again);
    EXPECT_THAT(again, testing::IsEmpty());

    Json kept = Restarted(read);
    Json wanted = Restarted(SaveJson::Read(FullRecord).value());
    if (!place.empty()) {
        kept[place] = nullptr;
        wanted[place] = nullptr;
    }
    EXPECT_EQ(kept, wanted);
}

} // namespace

TEST(SaveRecord, KeepsEveryMemberInOrderAndEveryDigit) {
    WidgetSaveData data = Migrated(FullRecord);
    EXPECT_EQ(SaveJson::Write(data), FullRecord);

    data.CopyFrom(data.ToAdventureState());
    EXPECT_EQ(SaveJson::Write(data), FullRecord);
    EXPECT_EQ(SaveJson::Read(SaveJson::Write({})), WidgetSaveData{});
}

TEST(SaveRecord, ABadValueInAnyMemberCostsNoOtherMember) {
    const Json values[] = {1e30,
                           -1e30,
                           -7,
                           "5",
                           nullptr,
                           2.5,
                           Json::array(),
                           Json::object(),
                           "x",
                           3,
                           true,
                           "",
                           std::string(Core::Protocol::MaxIdLength + 1, 'x'),
                           std::string(10'000, 'x')};
    const Json full = Json::parse(FullRecord);
    for (const auto& [key, good] : full.items()) {
        const Json::json_pointer member("/" + key);
        for (const Json& value : values) {
            if (!MayHold(good, value)) {
                Json text = full;
                text[member] = value;
                ExpectCostsOnlyItself(text, member, key);
            }
        }
        if (!good.is_array()) {
            continue;
        }
        const Json entry = good.empty() ? Json("w") : good.back();
        for (const Json& value : values) {
            if (!MayHold(entry, value, true) && !(entry.is_object() && value.is_object())) {
                Json text = full;
                text[member].push_back(value);
                ExpectCostsOnlyItself(text, Json::json_pointer(), key);
            }
        }
        if (!entry.is_object()) {
            continue;
        }
        for (const auto& [inner, innerGood] : entry.items()) {
            for (const Json& value : values) {
                if (!MayHold(innerGood, value)) {
                    Json text = full;
                    const Json::json_pointer at = member / (good.size() - 1);
                    text[at / inner] = value;
                    // Without its id, an entry is no one's.
                    ExpectCostsOnlyItself(text, inner == entry.begin().key() ? at : at / inner, key + '.' + inner);
                }
            }
        }
    }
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
    const std::string longId(Core::Protocol::MaxIdLength + 1, 'x');
    const struct {
        std::string member;
        WidgetSaveData read;
        std::vector<std::string> repaired;
    } cases[] = {
        {R"("kills":1000000000000000000000000000000)", {.kills = Most}, {"kills"}},
        {R"("kills":9223372036854775808)", {.kills = Most}, {"kills"}},
        {R"("kills":4.0)", {.kills = 4}, {}},
        {R"("killGold":-1e30)", {}, {"killGold"}},
        {R"("lostStacks":-7)", {}, {"lostStacks"}},
        {R"("idleLevel":-7)", {}, {"idleLevel"}},
        {R"("attackLevel":1e30)", {.attackLevel = SaveJson::MostLevel}, {"attackLevel"}},
        {R"("idleDebtSeconds":1e30)", {.idleDebtSeconds = SaveJson::MostUnverifiedSeconds}, {"idleDebtSeconds"}},
        {R"("unverifiedGrantedSeconds":1e30)",
         {.unverifiedGrantedSeconds = SaveJson::MostUnverifiedSeconds},
         {"unverifiedGrantedSeconds"}},
        {R"("version":-7)", {}, {"version"}},
        {R"("version":2.5)", {}, {"version"}},
        {R"("version":null)", {}, {"version"}},
        {R"("stage":1e30)", {}, {"stage"}},
        {R"("stage":-7)", {}, {"stage"}},
        {R"("stage":"3")", {}, {"stage"}},
        {R"("stage":1.5)", {}, {"stage"}},
        {R"("bestStage":2147483648)", {.bestStage = SaveJson::MostStage}, {"bestStage"}},
        {R"("bossActive":1)", {}, {"bossActive"}},
        {R"("widgetScale":-7)", {}, {"widgetScale"}},
        {R"("bossTimeLeft":1e30)", {.bossTimeLeft = SaveJson::MostBossSeconds}, {"bossTimeLeft"}},
        {R"("bossTimeLeft":"soon")", {}, {"bossTimeLeft"}},
        {R"("weaponId":5)", {}, {"weaponId"}},
        {R"("job":null)", {}, {"job"}},
        {R"("job":")" + longId + '"', {}, {"job"}},
        {R"("eggs":{})", {}, {"eggs"}},
        {R"("eggs":null)", {}, {"eggs"}},
        {R"("eggs":[3,{"id":"a","count":1e30},{"id":7,"count":-7}])",
         {.eggs = {{"a", SaveJson::MostCount}, {"", 0}}},
         {"eggs", "eggs.count", "eggs.id"}},
        {R"("chatMuted":["a",1,null,"","b c",")" + longId + R"(","b"])", {.chatMuted = {"a", "b"}}, {"chatMuted"}},
        {R"("creditedCalls":[")" + std::string(10'000'000, 'x') + R"(","c"])",
         {.creditedCalls = {"c"}},
         {"creditedCalls"}},
        {R"("jobs":[{"id":"m","level":-7,"exp":"x"}])", {.jobs = {{"m", 0, 0}}}, {"jobs.level", "jobs.exp"}},
    };
    for (const auto& [member, read, repaired] : cases) {
        SCOPED_TRACE(member.substr(0, 80));
        WidgetSaveData expected = read;
        expected.totalStacks = 46;
        expected.weaponBoxes = 3;
        expected.petTickets = 2;
        std::vector<std::string> named;
        const std::string text = R"({"totalStacks":46,"weaponBoxes":3,)" + member + R"(,"petTickets":2})";
        EXPECT_EQ(SaveJson::Read(text, named), expected);
        EXPECT_EQ(named, repaired);
        EXPECT_EQ(SaveJson::Read(text), expected);
    }
}

TEST(SaveRecord, KeepsTheNewestEntriesOfAListUpToItsBound) {
    const auto list = [](std::string_view entry, std::size_t count) {
        std::string text = "[";
        for (std::size_t at = 0; at < count; ++at) {
            text += fmt::format(fmt::runtime(entry), at) + ',';
        }
        text.back() = ']';
        return text;
    };
    const std::size_t most = SaveJson::MostEntries;
    const std::size_t mostMuted = Core::Protocol::MaxMutedPlayers;
    std::vector<std::string> named;
    const WidgetSaveData data = SaveJson::Read(R"({"weaponCopies":)" + list(R"({{"id":"w{}","count":1}})", most + 5) +
                                                   R"(,"chatMuted":)" + list(R"("p{}")", 1200) + "}",
                                               named)
                                    .value();
    ASSERT_EQ(data.weaponCopies.size(), most);
    EXPECT_EQ(data.weaponCopies.front(), (WeaponCopy{"w5", 1}));
    EXPECT_EQ(data.weaponCopies.back(), (WeaponCopy{"w" + std::to_string(most + 4), 1}));
    ASSERT_EQ(data.chatMuted.size(), mostMuted);
    EXPECT_EQ(data.chatMuted.front(), "p" + std::to_string(1200 - mostMuted));
    EXPECT_EQ(data.chatMuted.back(), "p1199");
    EXPECT_EQ(named, (std::vector<std::string>{"weaponCopies", "chatMuted"}));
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
