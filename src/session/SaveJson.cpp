#include "session/SaveJson.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Noruk::Game::SaveJson {

namespace {

using Json = nlohmann::ordered_json;

template <class Record, class Value>
struct Field {
    const char* key;
    Value Record::*member;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

/// Each record's members, in the order of writing. Saves and the cloud rely on these keys.
template <class Record>
constexpr std::tuple<> Fields{};

// clang-format off
#define KEY(name) Field{#name, &Record::name}
#define FIELDS(Type, ...) template <> constexpr auto Fields<Type> = [] { using Record = Type; return std::tuple{__VA_ARGS__}; }()
FIELDS(IdCount, KEY(id), KEY(count));
FIELDS(IdLevel, KEY(id), KEY(level));
FIELDS(WeaponMasteryExp, KEY(id), KEY(exp));
FIELDS(JobSave, KEY(id), KEY(level), KEY(exp));
FIELDS(JobWeapon, KEY(job), KEY(weaponId));
FIELDS(WidgetSaveData,
    KEY(version), KEY(totalStacks), KEY(killGold),
    KEY(lastSeenUnixSeconds), KEY(savedUnixSeconds), KEY(lastSeenServerSeconds),
    KEY(unverifiedLiveSeconds), KEY(unverifiedGrantedSeconds), KEY(idleDebtSeconds),
    KEY(spentStacks), KEY(lostStacks),
    KEY(idleLevel), KEY(dropLevel), KEY(attackLevel), KEY(moveLevel), KEY(critLevel),
    KEY(weaponId), KEY(weaponCopies), KEY(weaponMastery), KEY(weaponEnhance), KEY(weaponBoxes),
    KEY(petId), KEY(petCopies),
    KEY(battlePetId), KEY(eggs), KEY(battlePets), KEY(incubatingEgg), KEY(incubationPresses),
    KEY(chatMuted), KEY(widgetScale), KEY(widgetLength), KEY(widgetTransparency),
    KEY(ownedWeapons), KEY(heroId), KEY(weaponSkin), KEY(job), KEY(jobs), KEY(jobWeapons),
    KEY(monsterNumber), KEY(stepsToMonster), KEY(monsterHp), KEY(level), KEY(exp), KEY(kills), KEY(totalSteps),
    KEY(stage), KEY(bestStage), KEY(fieldKills),
    KEY(bossActive), KEY(bossAttacksLeft), KEY(bossTimeLeft), KEY(bossAutoOff),
    KEY(raidDay), KEY(raidUsed), KEY(raidBest), KEY(raidLast), KEY(raidRuns), KEY(petTickets),
    KEY(creditedCalls));
#undef FIELDS
#undef KEY
// clang-format on

template <class Record, class Visitor>
void ForEachField(Visitor visit) {
    std::apply([&](const auto&... field) { (visit(field.key, field.member), ...); }, Fields<Record>);
}

template <class Value>
constexpr bool IsList = false;
template <class Entry>
constexpr bool IsList<std::vector<Entry>> = true;

template <std::floating_point Real>
Real Finite(double value) {
    constexpr double Largest = std::numeric_limits<Real>::max();
    return std::isnan(value) ? 0 : static_cast<Real>(std::clamp(value, -Largest, Largest));
}

template <class Value>
Json Encode(const Value& value) {
    if constexpr (std::floating_point<Value>) {
        return Finite<Value>(value);
    } else if constexpr (std::integral<Value> || std::same_as<Value, std::string>) {
        return value;
    } else if constexpr (IsList<Value>) {
        Json list = Json::array();
        for (const auto& entry : value) {
            list.push_back(Encode(entry));
        }
        return list;
    } else {
        Json object = Json::object();
        ForEachField<Value>([&](const char* key, auto member) { object[key] = Encode(value.*member); });
        return object;
    }
}

template <class Value>
bool Holds(const Json& json) {
    if constexpr (std::same_as<Value, bool>) {
        return json.is_boolean();
    } else if constexpr (std::integral<Value>) {
        return json.is_number_unsigned() ? std::in_range<Value>(json.get<std::uint64_t>())
                                         : json.is_number_integer() && std::in_range<Value>(json.get<std::int64_t>());
    } else if constexpr (std::floating_point<Value>) {
        return json.is_number();
    } else if constexpr (std::same_as<Value, std::string>) {
        return json.is_string() || json.is_null();
    } else if constexpr (IsList<Value>) {
        return json.is_array() || json.is_null();
    } else {
        return json.is_object();
    }
}

template <class Value>
Value Decode(const Json& json, std::string_view name) {
    if (!Holds<Value>(json)) {
        throw Base::FormatError("값의 형식이 다르다: " + std::string(name));
    }
    if constexpr (std::floating_point<Value>) {
        return Finite<Value>(json.get<double>());
    } else if constexpr (std::integral<Value> || std::same_as<Value, std::string>) {
        return json.is_null() ? Value{} : json.get<Value>();
    } else if constexpr (IsList<Value>) {
        Value list;
        for (const Json& entry : json) {
            list.push_back(Decode<typename Value::value_type>(entry, name));
        }
        return list;
    } else {
        Value record;
        ForEachField<Value>([&]<class Member>(const char* key, Member Value::*member) {
            if (const auto found = json.find(key); found != json.end()) {
                record.*member = Decode<Member>(*found, key);
            }
        });
        return record;
    }
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    constexpr int DeepestNesting = 32;
    if (depth > DeepestNesting) {
        throw Base::FormatError("중첩이 너무 깊다");
    }
    return true;
}

} // namespace

std::string Write(const WidgetSaveData& data) {
    return Encode(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<WidgetSaveData> Read(std::string_view text) {
    text = Base::WithoutByteOrderMark(text);
    if (Base::IsBlank(text)) {
        return std::nullopt;
    }
    return Decode<WidgetSaveData>(Json::parse(text, RefuseDeepNesting), "save");
}

} // namespace Noruk::Game::SaveJson
