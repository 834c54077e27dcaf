#include "session/SaveJson.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "core/Protocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Noruk::Game::SaveJson {

namespace {

using Json = nlohmann::ordered_json;

// What each member may hold. A whole number outside its range takes the nearest bound, or the default where the
// rule says so; a decimal takes the nearest bound; a value of another kind takes the default.

enum class Outside { Bound, Default };

struct Whole {
    std::int64_t least = 0;
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
    Outside outside = Outside::Bound;
};

struct Decimal {
    double least = 0;
    double most = 0;
};

struct Flag {};

/// A table's id, or one of the back end's. Never longer than the back end's ids; empty for none where it may be.
struct Text {
    enum class Form { OptionalId, TableId, ProtocolId };
    Form form = Form::OptionalId;
};

/// A list of records, each read by its own fields.
struct Records {
    std::size_t most = MostEntries;
};

struct Texts {
    std::size_t most = MostEntries;
    Text entry{Text::Form::TableId};
};

template <class Record, class Value, class Rule>
struct Field {
    const char* key;
    Value Record::*member;
    Rule rule;
};

template <class Record, class Value, class Rule>
Field(const char*, Value Record::*, Rule) -> Field<Record, Value, Rule>;

/// Each record's members, in the order of writing, with what each may hold. Saves and the cloud rely on these keys.
template <class Record>
constexpr std::tuple<> Fields{};

constexpr Whole Amount{};
constexpr Whole Count{0, MostCount};
constexpr Whole Level{0, MostLevel};
constexpr Whole Clock{0, LatestUnixSeconds};
constexpr Decimal Unverified{0, MostUnverifiedSeconds};
constexpr Text Id{};
// The widget window's own bounds; 0 is "not set" for the scale and the length.
constexpr Decimal WidgetScale{0, 3};
constexpr Whole WidgetLength{0, 960};
constexpr Whole WidgetTransparency{0, 80};

// clang-format off
#define KEY(name, rule) Field{#name, &Record::name, rule}
#define FIELDS(Type, ...) template <> constexpr auto Fields<Type> = [] { using Record = Type; return std::tuple{__VA_ARGS__}; }()
FIELDS(IdCount, KEY(id, Id), KEY(count, Count));
FIELDS(IdLevel, KEY(id, Id), KEY(level, Level));
FIELDS(WeaponMasteryExp, KEY(id, Id), KEY(exp, Amount));
FIELDS(JobSave, KEY(id, Id), KEY(level, Level), KEY(exp, Amount));
FIELDS(JobWeapon, KEY(job, Id), KEY(weaponId, Id));
FIELDS(WidgetSaveData,
    // A version that is not one would run the migrations over a current record.
    KEY(version, (Whole{1, WidgetSaveData::CurrentVersion, Outside::Default})),
    KEY(totalStacks, Amount), KEY(killGold, Amount),
    KEY(lastSeenUnixSeconds, Clock), KEY(savedUnixSeconds, Clock), KEY(lastSeenServerSeconds, Clock),
    KEY(unverifiedLiveSeconds, Unverified), KEY(unverifiedGrantedSeconds, Unverified),
    KEY(idleDebtSeconds, Unverified),
    KEY(spentStacks, Amount), KEY(lostStacks, Amount),
    KEY(idleLevel, Level), KEY(dropLevel, Level), KEY(attackLevel, Level), KEY(moveLevel, Level), KEY(critLevel, Level),
    KEY(weaponId, Id), KEY(weaponCopies, Records{}), KEY(weaponMastery, Records{}), KEY(weaponEnhance, Records{}),
    KEY(weaponBoxes, Count),
    KEY(petId, Id), KEY(petCopies, Records{}),
    KEY(battlePetId, Id), KEY(eggs, Records{}), KEY(battlePets, Records{}), KEY(incubatingEgg, Id),
    KEY(incubationPresses, Count),
    KEY(chatMuted, (Texts{Core::Protocol::MaxMutedPlayers, {Text::Form::ProtocolId}})),
    KEY(widgetScale, WidgetScale), KEY(widgetLength, WidgetLength), KEY(widgetTransparency, WidgetTransparency),
    KEY(ownedWeapons, Texts{}), KEY(heroId, Id), KEY(weaponSkin, Id), KEY(job, Id), KEY(jobs, Records{}),
    KEY(jobWeapons, Records{}),
    KEY(monsterNumber, Amount), KEY(stepsToMonster, Count), KEY(monsterHp, Amount), KEY(level, Level),
    KEY(exp, Amount), KEY(kills, Amount), KEY(totalSteps, Amount),
    // The stage at its bound would raise the best stage to meet it; the first stage costs nothing.
    KEY(stage, (Whole{0, MostStage, Outside::Default})), KEY(bestStage, (Whole{0, MostStage})), KEY(fieldKills, Count),
    KEY(bossActive, Flag{}), KEY(bossAttacksLeft, Count), KEY(bossTimeLeft, (Decimal{0, MostBossSeconds})),
    KEY(bossAutoOff, Flag{}),
    KEY(raidDay, (Whole{0, LatestDay})), KEY(raidUsed, Count), KEY(raidBest, Amount), KEY(raidLast, Amount),
    KEY(raidRuns, Count), KEY(petTickets, Count),
    KEY(creditedCalls, (Texts{WidgetSaveData::CreditedCallsKept, {Text::Form::ProtocolId}})));
#undef FIELDS
#undef KEY
// clang-format on

template <class Record, class Visitor>
void ForEachField(Visitor visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, Fields<Record>);
}

// Writing holds each number to its rule too, so that a game that plays past a bound is read back as it was written.

template <class Record>
Json EncodeRecord(const Record& record);

template <std::integral Value>
Json Encode(Value value, const Whole& rule) {
    const std::int64_t least = std::max<std::int64_t>(rule.least, std::numeric_limits<Value>::min());
    const std::int64_t most = std::min<std::int64_t>(rule.most, std::numeric_limits<Value>::max());
    return static_cast<Value>(std::clamp<std::int64_t>(value, least, most));
}

template <std::floating_point Value>
Json Encode(Value value, const Decimal& rule) {
    return static_cast<Value>(std::isnan(value) ? rule.least : std::clamp<double>(value, rule.least, rule.most));
}

Json Encode(bool value, Flag) {
    return value;
}

Json Encode(const std::string& value, const Text&) {
    return value;
}

Json Encode(const std::vector<std::string>& list, const Texts&) {
    return list;
}

template <class Entry>
Json Encode(const std::vector<Entry>& list, const Records&) {
    Json encoded = Json::array();
    for (const Entry& entry : list) {
        encoded.push_back(EncodeRecord(entry));
    }
    return encoded;
}

template <class Record>
Json EncodeRecord(const Record& record) {
    Json object = Json::object();
    ForEachField<Record>([&](const auto& field) { object[field.key] = Encode(record.*field.member, field.rule); });
    return object;
}

// Reading: the parser hands over one value at a time, and each goes straight to its member, so that nothing the
// record cannot hold is ever kept.

/// The names of the members that were repaired, once each.
class Repairs {
public:
    explicit Repairs(std::vector<std::string>& names) : _names(names) {}

    void Note(const std::string& name) {
        if (std::ranges::find(_names, name) == _names.end()) {
            _names.push_back(name);
        }
    }

private:
    std::vector<std::string>& _names;
};

/// Where a value goes: the member `key` of the record or list named `owner`.
struct Place {
    const std::string& owner;
    std::string_view key;
    Repairs& repairs;

    [[nodiscard]] std::string Name() const {
        return owner.empty() ? std::string(key) : key.empty() ? owner : owner + '.' + std::string(key);
    }
    void Note() const { repairs.Note(Name()); }
};

/// One value that is no object or list.
struct Scalar {
    enum class Kind { Null, Boolean, Number, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    /// For a whole number: its value, at the nearest bound of the type when it lies beyond.
    std::optional<std::int64_t> whole;
    bool beyond = false;
    std::string* text = nullptr;
};

// Each takes a scalar into a member by its rule and notes what it bounds; false when the scalar is of another kind.

template <std::integral Value>
bool Assign(Value& value, const Whole& rule, const Scalar& scalar, const Place& place) {
    if (scalar.kind != Scalar::Kind::Number || !scalar.whole) {
        return false;
    }
    const std::int64_t least = std::max<std::int64_t>(rule.least, std::numeric_limits<Value>::min());
    const std::int64_t most = std::min<std::int64_t>(rule.most, std::numeric_limits<Value>::max());
    const std::int64_t number = *scalar.whole;
    if (!scalar.beyond && number >= least && number <= most) {
        value = static_cast<Value>(number);
        return true;
    }
    if (rule.outside == Outside::Default) {
        return false;
    }
    value = static_cast<Value>(number < least ? least : most);
    place.Note();
    return true;
}

template <std::floating_point Value>
bool Assign(Value& value, const Decimal& rule, const Scalar& scalar, const Place& place) {
    if (scalar.kind != Scalar::Kind::Number) {
        return false;
    }
    const double held = std::clamp(scalar.number, rule.least, rule.most);
    value = static_cast<Value>(held);
    if (held != scalar.number) {
        place.Note();
    }
    return true;
}

bool Assign(bool& value, Flag, const Scalar& scalar, const Place&) {
    value = scalar.boolean;
    return scalar.kind == Scalar::Kind::Boolean;
}

bool Assign(std::string& value, const Text& rule, const Scalar& scalar, const Place&) {
    if (scalar.kind != Scalar::Kind::String) {
        return false;
    }
    const std::string& text = *scalar.text;
    const bool fits = rule.form == Text::Form::ProtocolId ? Core::Protocol::IsId(text)
                                                          : text.size() <= Core::Protocol::MaxIdLength &&
                                                                (rule.form == Text::Form::OptionalId || !text.empty());
    if (fits) {
        value = std::move(*scalar.text);
    }
    return fits;
}

template <class Entry, class Rule>
bool Assign(std::vector<Entry>&, const Rule&, const Scalar&, const Place&) {
    return false;
}

/// An open object or list, which takes the values inside it.
class Container {
public:
    virtual ~Container() = default;
    /// A scalar under `key`, which is that of the member in an object and ignored in a list.
    virtual void Take(std::string_view key, const Scalar& scalar) = 0;
    /// The container that opens under `key`; none to pass over all that it holds.
    virtual std::unique_ptr<Container> Open(std::string_view key, bool object) = 0;
    /// After the container that `Open` gave has ended.
    virtual void Closed() {}
    virtual void End() {}
};

template <class Record>
class RecordReader;

/// Keeps the newest entries, those at the end, up to its bound.
template <class Entry, class Rule>
class ListReader final : public Container {
public:
    ListReader(std::vector<Entry>& list, const Rule& rule, std::string name, Repairs& repairs)
        : _list(list), _rule(rule), _name(std::move(name)), _repairs(repairs) {
        _list.clear();
    }

    void Take(std::string_view, const Scalar& scalar) override {
        Entry entry{};
        if constexpr (std::same_as<Rule, Texts>) {
            if (Assign(entry, _rule.entry, scalar, {_name, {}, _repairs})) {
                Add(std::move(entry));
                return;
            }
        }
        _repairs.Note(_name);
    }

    std::unique_ptr<Container> Open(std::string_view, bool object) override {
        if constexpr (std::same_as<Rule, Records>) {
            if (object) {
                _entry = Entry{};
                return std::make_unique<RecordReader<Entry>>(_entry, _name, _repairs);
            }
        }
        _repairs.Note(_name);
        return nullptr;
    }

    void Closed() override { Add(std::move(_entry)); }

    void End() override {
        KeepNewest();
        if (_cut) {
            _repairs.Note(_name);
        }
    }

private:
    void Add(Entry entry) {
        _list.push_back(std::move(entry));
        if (_list.size() == 2 * _rule.most) {
            KeepNewest();
        }
    }

    void KeepNewest() {
        if (_list.size() > _rule.most) {
            _list.erase(_list.begin(), _list.end() - static_cast<std::ptrdiff_t>(_rule.most));
            _cut = true;
        }
    }

    std::vector<Entry>& _list;
    const Rule& _rule;
    std::string _name;
    Repairs& _repairs;
    Entry _entry{};
    bool _cut = false;
};

template <class Entry, class Rule>
std::unique_ptr<Container> OpenList(std::vector<Entry>& list, const Rule& rule, bool object, const Place& place) {
    if constexpr (std::same_as<Rule, Records> || std::same_as<Rule, Texts>) {
        if (!object) {
            return std::make_unique<ListReader<Entry, Rule>>(list, rule, place.Name(), place.repairs);
        }
    }
    return nullptr;
}

template <class Value, class Rule>
std::unique_ptr<Container> OpenList(Value&, const Rule&, bool, const Place&) {
    return nullptr;
}

/// Members that are not the record's are passed over; one of another kind takes its default.
template <class Record>
class RecordReader final : public Container {
public:
    RecordReader(Record& record, std::string name, Repairs& repairs)
        : _record(record), _name(std::move(name)), _repairs(repairs) {}

    void Take(std::string_view key, const Scalar& scalar) override {
        WithField(key, [&](const auto& field, const Place& place) {
            if (!Assign(_record.*field.member, field.rule, scalar, place)) {
                Reset(field, place);
            }
        });
    }

    std::unique_ptr<Container> Open(std::string_view key, bool object) override {
        std::unique_ptr<Container> opened;
        WithField(key, [&](const auto& field, const Place& place) {
            opened = OpenList(_record.*field.member, field.rule, object, place);
            if (!opened) {
                Reset(field, place);
            }
        });
        return opened;
    }

private:
    template <class Visit>
    void WithField(std::string_view key, Visit visit) {
        std::apply(
            [&](const auto&... field) {
                (void)((key == field.key ? (visit(field, Place{_name, field.key, _repairs}), true) : false) || ...);
            },
            Fields<Record>);
    }

    template <class Field>
    void Reset(const Field& field, const Place& place) {
        static const Record defaults{};
        _record.*field.member = defaults.*field.member;
        place.Note();
    }

    Record& _record;
    std::string _name;
    Repairs& _repairs;
};

/// Takes the parser's events. Throws when the text is no object or nests too deep.
class Handler {
public:
    Handler(WidgetSaveData& data, std::vector<std::string>& repaired) : _data(data), _repairs(repaired) {}

    bool null() { return Take({}); }
    bool boolean(bool value) { return Take({.kind = Scalar::Kind::Boolean, .boolean = value}); }
    bool number_integer(std::int64_t value) {
        return Take({.kind = Scalar::Kind::Number, .number = static_cast<double>(value), .whole = value});
    }
    bool number_unsigned(std::uint64_t value) {
        const bool beyond = !std::in_range<std::int64_t>(value);
        return Take({.kind = Scalar::Kind::Number,
                     .number = static_cast<double>(value),
                     .whole = beyond ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value),
                     .beyond = beyond});
    }
    bool number_float(double value, const std::string&) {
        Scalar scalar{.kind = Scalar::Kind::Number, .number = value};
        // The largest whole number's double rounds up past it, the smallest's is exact.
        constexpr double Beyond = 0x1p63;
        if (value >= Beyond || value < -Beyond) {
            scalar.whole =
                value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
            scalar.beyond = true;
        } else if (std::trunc(value) == value) {
            scalar.whole = static_cast<std::int64_t>(value);
        }
        return Take(scalar);
    }
    bool string(std::string& value) { return Take({.kind = Scalar::Kind::String, .text = &value}); }
    bool binary(nlohmann::json::binary_t&) { return Take({}); }
    bool key(std::string& key) {
        _key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return Start(true); }
    bool start_array(std::size_t) { return Start(false); }
    bool end_object() { return Finish(); }
    bool end_array() { return Finish(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        throw Base::FormatError(error.what());
    }

private:
    bool Take(const Scalar& scalar) {
        if (_open.empty()) {
            throw Base::FormatError("세이브가 JSON 객체가 아니다");
        }
        if (_passing == 0) {
            _open.back()->Take(_key, scalar);
        }
        return true;
    }

    bool Start(bool object) {
        constexpr int DeepestNesting = 32;
        if (++_depth > DeepestNesting) {
            throw Base::FormatError("중첩이 너무 깊다");
        }
        if (_passing > 0) {
            ++_passing;
        } else if (_open.empty()) {
            if (!object) {
                throw Base::FormatError("세이브가 JSON 객체가 아니다");
            }
            _open.push_back(std::make_unique<RecordReader<WidgetSaveData>>(_data, "", _repairs));
        } else if (auto opened = _open.back()->Open(_key, object)) {
            _open.push_back(std::move(opened));
        } else {
            _passing = 1;
        }
        return true;
    }

    bool Finish() {
        --_depth;
        if (_passing > 0) {
            --_passing;
            return true;
        }
        _open.back()->End();
        _open.pop_back();
        if (!_open.empty()) {
            _open.back()->Closed();
        }
        return true;
    }

    WidgetSaveData& _data;
    Repairs _repairs;
    std::vector<std::unique_ptr<Container>> _open;
    std::string _key;
    int _depth = 0;
    int _passing = 0; ///< The depth inside a value that is passed over.
};

} // namespace

std::string Write(const WidgetSaveData& data) {
    return EncodeRecord(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<WidgetSaveData> Read(std::string_view text, std::vector<std::string>& repaired) {
    text = Base::WithoutByteOrderMark(text);
    if (Base::IsBlank(text)) {
        return std::nullopt;
    }
    WidgetSaveData data;
    Handler handler(data, repaired);
    nlohmann::json::sax_parse(text.begin(), text.end(), &handler);
    return data;
}

std::optional<WidgetSaveData> Read(std::string_view text) {
    std::vector<std::string> repaired;
    return Read(text, repaired);
}

} // namespace Noruk::Game::SaveJson
