#include "services/UnheardCalls.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Noruk::Game {
namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& record, const char* key) {
    const auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// A list, or a lone record.
std::vector<Json> Records(const Engine::Preferences& preferences, std::string_view key) {
    Json kept = Json::parse(preferences.GetString(key), nullptr, false);
    if (kept.is_object()) {
        return {std::move(kept)};
    }
    return kept.is_array() ? kept.get<std::vector<Json>>() : std::vector<Json>();
}

// What earlier versions kept, each service under a key of its own.
constexpr std::string_view OlderClaimsKey = "Noruk.Mail.UnheardClaim";
constexpr std::string_view OlderBuysKey = "Noruk.Lottery.UnheardBuys";

std::vector<UnheardCalls::Call> OlderClaims(const Engine::Preferences& preferences) {
    std::vector<UnheardCalls::Call> calls;
    for (const Json& claim : Records(preferences, OlderClaimsKey)) {
        calls.push_back({TextOf(claim, "player"), "ClaimMail", TextOf(claim, "call"), TextOf(claim, "mail")});
    }
    return calls;
}

/// Pairs of the player and the call. Their price was given back when they went unheard, so nothing more is owed.
std::vector<UnheardCalls::Call> OlderBuys(const Engine::Preferences& preferences) {
    std::vector<UnheardCalls::Call> calls;
    for (const Json& buy : Records(preferences, OlderBuysKey)) {
        if (buy.is_array() && buy.size() == 2 && buy[0].is_string() && buy[1].is_string()) {
            calls.push_back({buy[0].get<std::string>(), "Lottery", buy[1].get<std::string>(), "0"});
        }
    }
    return calls;
}

} // namespace

UnheardCalls::UnheardCalls(Engine::Preferences& preferences) : _preferences(preferences) {
    for (const Json& call : Records(preferences, Key)) {
        _calls.push_back(
            {TextOf(call, "player"), TextOf(call, "operation"), TextOf(call, "call"), TextOf(call, "detail")});
    }
    const bool older = preferences.Has(OlderClaimsKey) || preferences.Has(OlderBuysKey);
    std::ranges::move(OlderClaims(preferences), std::back_inserter(_calls));
    std::ranges::move(OlderBuys(preferences), std::back_inserter(_calls));
    std::erase_if(_calls, [](const Call& call) { return call.Player.empty() || call.Id.empty(); });
    if (older) {
        _preferences.Remove(OlderClaimsKey);
        _preferences.Remove(OlderBuysKey);
        Write();
    }
}

bool UnheardCalls::Keep(Call call) {
    _calls.push_back(std::move(call));
    if (Write()) {
        return true;
    }
    _calls.pop_back();
    Write(); // So that the preferences hold again what the disk does, for whoever saves them next.
    return false;
}

void UnheardCalls::Forget(const std::string& player, const std::string& id) {
    if (std::erase_if(_calls, [&](const Call& call) { return call.Player == player && call.Id == id; }) > 0) {
        Write();
    }
}

std::vector<UnheardCalls::Call> UnheardCalls::Of(std::string_view operation, std::string_view player) const {
    std::vector<Call> found;
    std::ranges::copy_if(_calls, std::back_inserter(found), [&](const Call& call) {
        return call.Operation == operation && (player.empty() || call.Player == player);
    });
    return found;
}

bool UnheardCalls::Write() {
    if (_calls.empty()) {
        _preferences.Remove(Key);
    } else {
        Json kept = Json::array();
        for (const Call& call : _calls) {
            kept.push_back(
                {{"player", call.Player}, {"operation", call.Operation}, {"call", call.Id}, {"detail", call.Detail}});
        }
        _preferences.SetString(Key, kept.dump());
    }
    return _preferences.Save();
}

} // namespace Noruk::Game
