#include "services/DetachedMark.h"

#include <algorithm>
#include <array>

namespace Noruk::Game {

namespace {

// The value is the reason's word, then ":" and the leaving player's id while a switch is open: "stale", ":4f2a".
constexpr std::array<std::string_view, 3> ReasonWords{"", "stale", "foreign"};
constexpr char Separator = ':';

} // namespace

DetachedMark::DetachedMark(Engine::Preferences& preferences) : _preferences(preferences) {
    const std::string value = preferences.GetString(Key);
    const std::size_t separator = value.find(Separator);
    const auto word = std::ranges::find(ReasonWords, value.substr(0, separator));
    _reason = word == ReasonWords.end() ? Reason::Stale : static_cast<Reason>(word - ReasonWords.begin());
    if (separator != std::string::npos) {
        _leavingPlayer = value.substr(separator + 1);
    }
}

void DetachedMark::SetStale() {
    _reason = std::max(_reason, Reason::Stale);
    Store();
}

bool DetachedMark::BeginSwitch(std::string_view playerId) {
    SettleSwitch(playerId);
    _leavingPlayer = playerId;
    return Store();
}

void DetachedMark::SettleSwitch(std::string_view playerId) {
    if (!IsSwitchOpen()) {
        return;
    }
    if (playerId != _leavingPlayer) {
        _reason = Reason::Foreign;
    }
    _leavingPlayer.clear();
    Store();
}

void DetachedMark::Clear() {
    _reason = Reason::None;
    _leavingPlayer.clear();
    Store();
}

bool DetachedMark::Store() {
    if (IsSet()) {
        const std::string word(ReasonWords[static_cast<std::size_t>(_reason)]);
        _preferences.SetString(Key, IsSwitchOpen() ? word + Separator + _leavingPlayer : word);
    } else {
        _preferences.Remove(Key);
    }
    return _preferences.Save();
}

} // namespace Noruk::Game
