#include "services/FunctionCall.h"

#include "services/online/OnlineServices.h"

#include <nlohmann/json.hpp>

namespace Noruk::Game {

namespace {

Engine::Task<JsonRecord> ReadAnswer(Engine::Task<nlohmann::json> call) {
    nlohmann::json json = co_await std::move(call);
    JsonRecord answer(std::move(json));
    if (const std::string error = answer.Text("error"); !error.empty()) {
        throw FunctionRefused(error);
    }
    co_return answer;
}

} // namespace

FunctionCall& FunctionCall::With(std::string key, std::int64_t number) {
    _arguments.emplace_back(std::move(key), number);
    return *this;
}

FunctionCall& FunctionCall::With(std::string key, std::string text) {
    _arguments.emplace_back(std::move(key), std::move(text));
    return *this;
}

FunctionCall& FunctionCall::Under(std::string callId, OnlineSession::Unanswered unanswered) {
    _callId = std::move(callId);
    _unanswered = unanswered;
    return *this;
}

Engine::Task<JsonRecord> FunctionCall::Send(OnlineServices& online) const {
    nlohmann::json arguments = nlohmann::json::object();
    for (const auto& argument : _arguments) {
        std::visit([&](const auto& value) { arguments[argument.first] = value; }, argument.second);
    }
    ServerFunctions& functions = online.Functions();
    return ReadAnswer(_callId.empty() ? functions.Call(_name, arguments)
                                      : functions.Call(_name, arguments, _callId, _unanswered));
}

} // namespace Noruk::Game
