#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// A JSON object from outside, read field by field. A field that is missing or null reads as zero, false or empty; a
/// number too large stops at its type's end; a value of the wrong kind throws `Base::FormatError`.
class JsonRecord {
public:
    /// Throws unless it is an object.
    explicit JsonRecord(nlohmann::json object);
    [[nodiscard]] static JsonRecord Parse(std::string_view text);

    [[nodiscard]] bool Bool(const char* key) const;
    [[nodiscard]] int Int(const char* key) const;
    [[nodiscard]] std::int64_t Int64(const char* key) const;
    [[nodiscard]] std::string Text(const char* key) const;
    [[nodiscard]] std::optional<JsonRecord> Record(const char* key) const;

    /// Null elements are skipped.
    [[nodiscard]] std::vector<int> Ints(const char* key) const;
    [[nodiscard]] std::vector<JsonRecord> Records(const char* key) const;

private:
    /// A part of `whole`, which it keeps alive.
    JsonRecord(const JsonRecord& whole, const nlohmann::json& part, const char* key);

    std::shared_ptr<const nlohmann::json> _object;
};

} // namespace Noruk::Game
