#pragma once

#include "engine/Preferences.h"

#include <string>
#include <string_view>

namespace Noruk::Game {

/// The preference that says "the local save does not descend from this player's cloud save". While it is set nothing
/// is uploaded, and a start takes the cloud's save whatever the two saves' times are.
///
/// Each change is on the disk when it returns, and is made before the step that it guards, so that the program may
/// be killed anywhere.
class DetachedMark {
public:
    static constexpr std::string_view Key = "Noruk.Cloud.Detached";

    explicit DetachedMark(Engine::Preferences& preferences);

    [[nodiscard]] bool IsSet() const { return _reason != Reason::None || IsSwitchOpen(); }
    /// The local save may be another player's, so it must go even when the cloud has none.
    [[nodiscard]] bool IsForeign() const { return _reason == Reason::Foreign; }
    /// A switch was begun, and it is not yet known whether it happened.
    [[nodiscard]] bool IsSwitchOpen() const { return !_leavingPlayer.empty(); }

    /// The local save is blank, or the cloud's has moved on without it.
    void SetStale();
    /// Before that player signs out for another. False when the mark could not be written.
    [[nodiscard]] bool BeginSwitch(std::string_view playerId);
    /// Closes an open switch, now that it is known who is signed in: for anybody new, the local save is foreign.
    void SettleSwitch(std::string_view playerId);
    void Clear();

private:
    enum class Reason { None, Stale, Foreign };

    bool Store();

    Engine::Preferences& _preferences;
    Reason _reason = Reason::None;
    std::string _leavingPlayer;
};

} // namespace Noruk::Game
