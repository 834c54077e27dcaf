#pragma once

#include "engine/Preferences.h"

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// The calls that heard no answer and may still owe the player something: a mail claim that may have granted its mail,
/// a ticket whose price may come back. Every service keeps them here, under one set of rules:
///
/// - a call is written down, on the disk, before it is first sent;
/// - it is kept, through this run and the next ones, until the service has settled it: what it brought credited in a
///   save that counts, or nothing owed;
/// - each player who signs in on the machine has their own;
/// - whoever credits one keeps its id in the save as well, so that a repeat after a crash between writing the save and
///   forgetting the call credits nothing twice.
class UnheardCalls {
public:
    static constexpr std::string_view Key = "Noruk.UnheardCalls";

    struct Call {
        std::string Player;
        std::string Operation; ///< The back end's function, whose service settles it.
        std::string Id;
        std::string Detail; ///< What settling it needs: the mail claimed (empty: all), the gold that a ticket cost.
        bool operator==(const Call&) const = default;
    };

    /// Reads what earlier runs kept, in this form or in the older one of each service, which it then rewrites.
    explicit UnheardCalls(Engine::Preferences& preferences);

    /// False when it could not be written down; it is then not kept either, and must not be sent.
    [[nodiscard]] bool Keep(Call call);
    void Forget(const std::string& player, const std::string& id);
    /// In the order kept; of every player when `player` is empty.
    [[nodiscard]] std::vector<Call> Of(std::string_view operation, std::string_view player = {}) const;

private:
    bool Write();

    Engine::Preferences& _preferences;
    std::vector<Call> _calls;
};

} // namespace Noruk::Game
