#include "services/JsonRecord.h"

#include "base/Errors.h"
#include "base/Math.h"

#include <nlohmann/json.hpp>

namespace Noruk::Game {

namespace {

using Json = nlohmann::json;

void Require(bool rightKind, const char* key) {
    if (!rightKind) {
        throw Base::FormatError(std::string("JSON 값의 종류가 다르다: ") + key);
    }
}

/// Null for a field that is missing or null.
const Json* Find(const Json& object, const char* key) {
    const auto field = object.find(key);
    return field == object.end() || field->is_null() ? nullptr : &*field;
}

template <class Whole>
Whole ToWhole(const Json& value, const char* key) {
    Require(value.is_number(), key);
    const bool exact = value.is_number_integer() &&
                       !(value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()));
    return exact ? Base::SaturatingCast<Whole>(value.get<std::int64_t>())
                 : Base::SaturatingCast<Whole>(value.get<double>());
}

template <class Read>
auto ReadElements(const Json* list, const char* key, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> elements;
    if (list) {
        Require(list->is_array(), key);
        for (const Json& element : *list) {
            if (!element.is_null()) {
                elements.push_back(read(element));
            }
        }
    }
    return elements;
}

} // namespace

JsonRecord::JsonRecord(Json object) : _object(std::make_shared<const Json>(std::move(object))) {
    Require(_object->is_object(), "$");
}

JsonRecord::JsonRecord(const JsonRecord& whole, const Json& part, const char* key) : _object(whole._object, &part) {
    Require(part.is_object(), key);
}

JsonRecord JsonRecord::Parse(std::string_view text) {
    return JsonRecord(Json::parse(text));
}

bool JsonRecord::Bool(const char* key) const {
    const Json* value = Find(*_object, key);
    Require(!value || value->is_boolean(), key);
    return value && value->get<bool>();
}

int JsonRecord::Int(const char* key) const {
    return Base::SaturatingCast<int>(Int64(key));
}

std::int64_t JsonRecord::Int64(const char* key) const {
    const Json* value = Find(*_object, key);
    return value ? ToWhole<std::int64_t>(*value, key) : 0;
}

std::string JsonRecord::Text(const char* key) const {
    const Json* value = Find(*_object, key);
    Require(!value || value->is_string(), key);
    return value ? value->get<std::string>() : std::string();
}

std::optional<JsonRecord> JsonRecord::Record(const char* key) const {
    const Json* value = Find(*_object, key);
    return value ? std::optional(JsonRecord(*this, *value, key)) : std::nullopt;
}

std::vector<int> JsonRecord::Ints(const char* key) const {
    return ReadElements(Find(*_object, key), key, [&](const Json& element) { return ToWhole<int>(element, key); });
}

std::vector<JsonRecord> JsonRecord::Records(const char* key) const {
    return ReadElements(Find(*_object, key), key, [&](const Json& element) { return JsonRecord(*this, element, key); });
}

} // namespace Noruk::Game
