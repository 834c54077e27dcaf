#pragma once

#include "base/Event.h"
#include "engine/Scheduler.h"
#include "services/online/ServiceError.h"
#include "services/online/Transport.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace Noruk::Game {

using Json = nlohmann::json;

/// Reads a field of an answer; throws a ServiceError when it is missing, of another type or out of the type's range.
template <class T>
[[nodiscard]] T Field(const Json& answer, const char* key) {
    const auto unusable = [key] {
        return ServiceError("bad_answer", std::string("the back end's answer lacks a usable '") + key + "'");
    };
    try {
        const Json& value = answer.at(key);
        if constexpr (std::signed_integral<T>) { // The library would cast any number, however large.
            const bool fits = value.is_number_unsigned()
                                  ? std::in_range<T>(value.get<std::uint64_t>())
                                  : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
            if (!fits) {
                throw unusable();
            }
        }
        return value.get<T>();
    } catch (const Json::exception&) {
        throw unusable();
    }
}

/// Makes dependable calls out of a transport's single attempts, for the five services alone.
///
/// A call whose answer is lost is repeated after a pause, under the same call id. When the answer never comes, the call
/// fails, and before the player's next one the back end is told so, and takes back whatever the player never heard of;
/// unless the caller is to repeat the call itself later (Unanswered::Repeat). An expired token is renewed and the call
/// repeated.
class OnlineSession {
public:
    struct Player {
        std::string Id;
        std::string Name;
        std::string Token;
        std::string Secret;
    };

    enum class Effect {
        None,    ///< Making the call twice is the same as making it once.
        Changes, ///< It must run only once.
        Waits,   ///< A long poll.
    };

    /// What the back end said when it was told that a player's calls were given up.
    struct AbandonReport {
        std::string Player;
        std::set<std::string> Told;
        std::set<std::string> Withdrawn; ///< Those of which nothing plays, such as a ticket taken out of its draw.
    };

    OnlineSession(Engine::Scheduler& scheduler, Transport& transport) : _scheduler(scheduler), _transport(transport) {}

    /// Raised before the call that the report preceded goes out.
    Base::Event<const AbandonReport&> Abandoned;

    [[nodiscard]] Engine::Scheduler& GetScheduler() const { return _scheduler; }

    /// Null while signed out. A call holds on to the player who began it, whoever signs in meanwhile.
    [[nodiscard]] const std::shared_ptr<Player>& Current() const { return _player; }
    void SetCurrent(std::shared_ptr<Player> player) { _player = std::move(player); }

    // These read `arguments` before they first wait.
    Engine::Task<Json> CallWithoutPlayer(std::string operation, const Json& arguments);
    Engine::Task<Json> Call(std::string operation, const Json& arguments, Effect effect = Effect::None);
    /// What becomes of a call that gets no answer.
    enum class Unanswered {
        GiveUp, ///< The back end is told before the player's next call.
        Repeat, ///< The caller keeps its id until it hears the answer, and repeats it under that id until then.
    };

    /// A call that changes something, under an id of the caller's.
    Engine::Task<Json> CallUnder(std::string operation, const Json& arguments, std::string callId,
                                 Unanswered unanswered);
    /// Tells the back end before that player's next call that this call is given up: for one that an earlier run
    /// never heard back from.
    void GiveUp(const std::string& playerId, std::string callId) { _abandoned[playerId].insert(std::move(callId)); }

    [[nodiscard]] static std::string NewCallId();

private:
    Engine::Task<Json> Begin(std::string operation, const Json& arguments, Effect effect, std::string callId,
                             Unanswered unanswered);
    Engine::Task<> ReportAbandoned(Player& player);
    Engine::Task<Json> SendAs(Player& player, TransportRequest request);
    Engine::Task<Json> SendUntilAnswered(TransportRequest request);

    Engine::Scheduler& _scheduler;
    Transport& _transport;
    std::shared_ptr<Player> _player;
    std::map<std::string, std::set<std::string>> _abandoned; ///< Call ids, by player id.
    bool _reachable = true;
};

} // namespace Noruk::Game
