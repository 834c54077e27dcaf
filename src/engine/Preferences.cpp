#include "engine/Preferences.h"

#include "base/TaggedLog.h"

#include <nlohmann/json.hpp>

namespace Noruk::Engine {

namespace {

constexpr Base::TaggedLog Log{"Preferences"};

} // namespace

Preferences::Preferences(Os::Path file, Os::FileSystem& files) : _file(std::move(file)), _files(&files) {
    Reload();
}

void Preferences::Reload() {
    try {
        if (_files && _files->Exists(_file)) {
            nlohmann::json::parse(_files->Read(_file)).get_to(_values);
        }
    } catch (const std::exception& error) {
        Log.Warning("설정을 읽지 못했다: {0}", error.what());
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    _changed = _changed || added || entry->second != value;
    entry->second = value;
}

void Preferences::Remove(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _changed = true;
    }
}

bool Preferences::Save() {
    if (!_changed || !_files) {
        return true;
    }
    try {
        _files->Replace(_file, nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        _changed = false;
    } catch (const Os::FileError& error) {
        Log.Warning("설정을 쓰지 못했다: {0}", error.what());
    }
    return !_changed;
}

} // namespace Noruk::Engine
