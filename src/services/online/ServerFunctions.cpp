#include "services/online/ServerFunctions.h"

#include "services/online/OnlineSession.h"

namespace Noruk::Game {

Engine::Task<Json> ServerFunctions::Call(const std::string& name, const Json& arguments) {
    return _session.Call("functions/" + name, arguments, OnlineSession::Effect::Changes);
}

Engine::Task<Json> ServerFunctions::Call(const std::string& name, const Json& arguments, std::string callId,
                                         OnlineSession::Unanswered unanswered) {
    return _session.CallUnder("functions/" + name, arguments, std::move(callId), unanswered);
}

} // namespace Noruk::Game
