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
/// Unordered, since an ordered object looks for a twin of each key that it adds.
using Parsed = nlohmann::json;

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

/// Reads the members that a record can hold, and notes the others by name.
class Reader {
public:
    explicit Reader(std::vector<std::string>& repaired) : _repaired(repaired) {}

    /// False, with the value untouched, when the JSON value is of another kind.
    template <class Value>
    bool Take(const Parsed& json, Value& value, const std::string& name) {
        if constexpr (std::same_as<Value, bool>) {
            if (!json.is_boolean()) {
                return false;
            }
            value = json.get<bool>();
        } else if constexpr (std::integral<Value>) {
            return TakeInteger(json, value, name);
        } else if constexpr (std::floating_point<Value>) {
            if (!json.is_number()) {
                return false;
            }
            const double number = json.get<double>();
            value = Finite<Value>(number);
            if (std::abs(number) > std::numeric_limits<Value>::max()) {
                Note(name);
            }
        } else if constexpr (std::same_as<Value, std::string>) {
            if (!json.is_string() && !json.is_null()) {
                return false;
            }
            value = json.is_null() ? std::string() : json.get<std::string>();
        } else if constexpr (IsList<Value>) {
            if (!json.is_array() && !json.is_null()) {
                return false;
            }
            TakeList(json, value, name);
        } else {
            if (!json.is_object()) {
                return false;
            }
            ForEachField<Value>([&]<class Member>(const char* key, Member Value::*member) {
                if (const auto found = json.find(key); found != json.end()) {
                    const std::string memberName = name.empty() ? std::string(key) : name + '.' + key;
                    if (!Take(*found, value.*member, memberName)) {
                        value.*member = Member{};
                        Note(memberName);
                    }
                }
            });
        }
        return true;
    }

private:
    /// A number beyond the range takes the nearest bound; a fraction is of another kind.
    template <std::integral Value>
    bool TakeInteger(const Parsed& json, Value& value, const std::string& name) {
        using Limits = std::numeric_limits<Value>;
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            value = std::in_range<Value>(number) ? static_cast<Value>(number) : Limits::max();
            if (!std::in_range<Value>(number)) {
                Note(name);
            }
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            value = static_cast<Value>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
            if (!std::in_range<Value>(number)) {
                Note(name);
            }
        } else if (json.is_number_float()) {
            const double number = json.get<double>();
            // The largest value's double may round up past it, the smallest's is exact.
            if (number >= static_cast<double>(Limits::max()) || number < static_cast<double>(Limits::min())) {
                value = number > 0 ? Limits::max() : Limits::min();
                Note(name);
            } else if (std::trunc(number) == number) {
                value = static_cast<Value>(number);
            } else {
                return false;
            }
        } else {
            return false;
        }
        return true;
    }

    /// Entries of another kind are left out, and so is everything past the bound.
    template <class Entry>
    void TakeList(const Parsed& json, std::vector<Entry>& list, const std::string& name) {
        list.clear();
        if (json.is_null()) {
            return;
        }
        list.reserve(std::min(json.size(), MostEntries));
        for (const Parsed& item : json) {
            if (list.size() == MostEntries) {
                Note(name);
                break;
            }
            Entry entry{};
            if (Take(item, entry, name)) {
                list.push_back(std::move(entry));
            } else {
                Note(name);
            }
        }
    }

    void Note(const std::string& name) {
        if (std::ranges::find(_repaired, name) == _repaired.end()) {
            _repaired.push_back(name);
        }
    }

    std::vector<std::string>& _repaired;
};

/// In one pass over the text: the parser's own hook for this runs after every value, and a long list costs it the
/// square of its length.
void RefuseDeepNesting(std::string_view text) {
    constexpr int DeepestNesting = 32;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            at += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestNesting) {
                throw Base::FormatError("중첩이 너무 깊다");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

} // namespace

std::string Write(const WidgetSaveData& data) {
    return Encode(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<WidgetSaveData> Read(std::string_view text, std::vector<std::string>& repaired) {
    text = Base::WithoutByteOrderMark(text);
    if (Base::IsBlank(text)) {
        return std::nullopt;
    }
    RefuseDeepNesting(text);
    const Parsed json = Parsed::parse(text);
    WidgetSaveData data;
    if (!Reader(repaired).Take(json, data, "")) {
        throw Base::FormatError("세이브가 JSON 객체가 아니다");
    }
    return data;
}

std::optional<WidgetSaveData> Read(std::string_view text) {
    std::vector<std::string> repaired;
    return Read(text, repaired);
}

} // namespace Noruk::Game::SaveJson
