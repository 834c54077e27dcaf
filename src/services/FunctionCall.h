#pragma once

#include "engine/Task.h"
#include "services/JsonRecord.h"
#include "services/online/OnlineSession.h"

#include <stdexcept>
#include <variant>

namespace Noruk::Game {

class OnlineServices;

/// A server function ran and refused the call; the message is its answer's "error".
struct FunctionRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A call of one of the back end's functions: `co_await FunctionCall("SubmitStage").With("stage", 7).Send(online)`.
class FunctionCall {
public:
    explicit FunctionCall(std::string name) : _name(std::move(name)) {}

    FunctionCall& With(std::string key, std::int64_t number);
    FunctionCall& With(std::string key, std::string text);
    /// Sends it under an id of the caller's; see OnlineSession::Unanswered.
    FunctionCall& Under(std::string callId, OnlineSession::Unanswered unanswered);

    /// Fails with `FunctionRefused`, or with whatever kept a readable answer from arriving. The task does not need
    /// this object.
    [[nodiscard]] Engine::Task<JsonRecord> Send(OnlineServices& online) const;

private:
    std::string _name;
    std::string _callId;
    OnlineSession::Unanswered _unanswered = OnlineSession::Unanswered::GiveUp;
    std::vector<std::pair<std::string, std::variant<std::int64_t, std::string>>> _arguments;
};

} // namespace Noruk::Game
