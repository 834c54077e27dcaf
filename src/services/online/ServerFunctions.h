#pragma once

#include "engine/Task.h"
#include "services/online/OnlineSession.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Noruk::Game {

/// Calls the back end's named functions as the signed-in player: "SubmitStage", "SubmitRaid", "Lottery", "FetchMail",
/// "ClaimMail" and "ReportChat". However often the network makes it repeat a call, the function runs once; and a
/// purchase that heard no answer is withdrawn, should it have arrived after all and not played yet.
class ServerFunctions {
public:
    explicit ServerFunctions(OnlineSession& session) : _session(session) {}

    /// Answers a JSON object whose fields are unchecked, or fails with a ServiceError. Null counts as no arguments.
    /// Name and arguments are read before this returns.
    Engine::Task<nlohmann::json> Call(const std::string& name, const nlohmann::json& arguments);
    /// The same under an id of the caller's.
    Engine::Task<nlohmann::json> Call(const std::string& name, const nlohmann::json& arguments, std::string callId,
                                      OnlineSession::Unanswered unanswered);
    /// See OnlineSession::GiveUp.
    void GiveUp(const std::string& playerId, std::string callId) { _session.GiveUp(playerId, std::move(callId)); }
    [[nodiscard]] Base::Event<const OnlineSession::AbandonReport&>& Abandoned() { return _session.Abandoned; }

private:
    OnlineSession& _session;
};

} // namespace Noruk::Game
