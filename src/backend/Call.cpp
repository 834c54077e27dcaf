#include "backend/Call.h"

#include "backend/Refusal.h"
#include "core/Protocol.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Noruk::Backend {
namespace {

using Core::Protocol::MaxIdLength;

const std::string& IdFrom(const Json& value, const char* key) {
    if (!value.is_string() || !IsId(value.get_ref<const std::string&>())) {
        throw Refusal::BadRequest(fmt::format("'{}' takes 1 to {} letters, digits, '-' and '_'", key, MaxIdLength));
    }
    return value.get_ref<const std::string&>();
}

bool IsInt64(const Json& value) {
    constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= Largest : value.is_number_integer();
}

} // namespace

bool IsId(std::string_view text) {
    return Core::Protocol::IsId(text);
}

Arguments Arguments::Parse(const std::string& body) {
    if (body.size() > MaxBodyBytes) {
        throw Refusal::TooLarge();
    }
    Arguments arguments;
    arguments._object = std::make_shared<const Json>(body.empty() ? Json::object() : Json::parse(body, nullptr, false));
    if (!arguments._object->is_object()) {
        throw Refusal::BadRequest("the body must be a JSON object in UTF-8");
    }
    return arguments;
}

bool Arguments::Has(const char* key) const {
    const auto field = _object->find(key);
    return field != _object->end() && !field->is_null();
}

bool Arguments::Flag(const char* key) const {
    const Json& value = Field(key);
    if (!value.is_boolean()) {
        throw Refusal::BadRequest(fmt::format("'{}' must be true or false", key));
    }
    return value.get<bool>();
}

std::int64_t Arguments::Integer(const char* key, std::int64_t min, std::int64_t max) const {
    const Json& value = Field(key);
    if (!IsInt64(value) || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max) {
        throw Refusal::BadRequest(fmt::format("'{}' must be a whole number from {} to {}", key, min, max));
    }
    return value.get<std::int64_t>();
}

const std::string& Arguments::Text(const char* key, std::size_t maxBytes) const {
    const Json& value = Field(key);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxBytes) {
        throw Refusal::BadRequest(fmt::format("'{}' must be a text of at most {} bytes", key, maxBytes));
    }
    return value.get_ref<const std::string&>();
}

const std::string& Arguments::Id(const char* key) const {
    return IdFrom(Field(key), key);
}

std::vector<std::string> Arguments::Ids(const char* key, std::size_t maxCount) const {
    const Json& list = Field(key);
    if (!list.is_array() || list.size() > maxCount) {
        throw Refusal::BadRequest(fmt::format("'{}' must be a list of at most {} ids", key, maxCount));
    }
    std::vector<std::string> ids;
    for (const Json& value : list) {
        ids.push_back(IdFrom(value, key));
    }
    return ids;
}

const Json& Arguments::Field(const char* key) const {
    const auto field = _object->find(key);
    if (field == _object->end()) {
        throw Refusal::BadRequest(fmt::format("'{}' is missing", key));
    }
    return *field;
}

} // namespace Noruk::Backend
