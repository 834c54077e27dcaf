#include "services/CloudSaveEnvelope.h"

#include "base/TaggedLog.h"
#include "services/JsonRecord.h"

#include <nlohmann/json.hpp>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"CloudSave"};

} // namespace

std::optional<CloudSaveEnvelope> CloudSaveEnvelope::Parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const JsonRecord record = JsonRecord::Parse(text);
        CloudSaveEnvelope envelope{.format = record.Int("format"),
                                   .device = record.Text("device"),
                                   .installId = record.Text("installId"),
                                   .savedAt = record.Int64("savedAt"),
                                   .json = record.Text("json")};
        return envelope.json.empty() ? std::nullopt : std::optional(std::move(envelope));
    } catch (const std::exception& error) {
        Log.Warning("클라우드 세이브를 읽지 못했다: {0}", error.what());
        return std::nullopt;
    }
}

std::string CloudSaveEnvelope::Write() const {
    const nlohmann::ordered_json object{
        {"format", format}, {"device", device}, {"installId", installId}, {"savedAt", savedAt}, {"json", json}};
    // A machine's name need not be valid UTF-8.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool CloudSaveEnvelope::WrittenBy(std::string_view ownInstallId, std::string_view ownDevice) const {
    return installId.empty() ? device == ownDevice : installId == ownInstallId;
}

} // namespace Noruk::Game
