#include "services/online/CloudStore.h"

#include "services/online/AuthenticationService.h"
#include "services/online/OnlineSession.h"

namespace Noruk::Game {

Engine::Task<std::optional<CloudItem>> CloudStore::Load(std::string key, bool take) {
    Json arguments = {{"key", key}};
    if (take) {
        arguments["take"] = true;
        arguments["installId"] = _authentication.InstallId();
    }
    const Json answer = co_await _session.Call("cloud/load", arguments);
    // Only an explicit null means "no item": the caller may well go on to write over what it believes is nothing.
    const Json item = Field<Json>(answer, "item");
    std::optional<CloudItem> found;
    if (!item.is_null()) {
        std::string lock = Field<std::string>(item, "lock");
        std::string own = take && item.contains("taken") ? Field<std::string>(item, "taken") : lock;
        found = CloudItem{Field<std::string>(item, "value"), std::move(lock), std::move(own)};
    }
    co_return found;
}

Engine::Task<std::string> CloudStore::Save(std::string key, std::string value, std::optional<std::string> writeLock,
                                           std::vector<std::string> credited) {
    const Json arguments = {{"key", key},
                            {"value", std::move(value)},
                            {"lock", writeLock ? Json(*writeLock) : Json()},
                            {"installId", _authentication.InstallId()},
                            {"credited", std::move(credited)}};
    const Json answer = co_await _session.Call("cloud/save", arguments, OnlineSession::Effect::Changes);
    co_return Field<std::string>(answer, "lock");
}

} // namespace Noruk::Game
