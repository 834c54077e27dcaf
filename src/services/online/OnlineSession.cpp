#include "services/online/OnlineSession.h"

#include "base/TaggedLog.h"
#include "os/Crypto.h"

#include <array>

namespace Noruk::Game {
namespace {

using Engine::Task;

constexpr Base::TaggedLog Log{"Online"};

constexpr std::array PauseSeconds = {0.5, 2.0};
constexpr double TimeoutSeconds = 10;
constexpr double LongPollTimeoutSeconds = 40;
constexpr std::size_t CallIdBytes = 16;
constexpr int StatusOk = 200;

TransportRequest RequestFor(std::string operation, const Json& arguments) {
    return {.Operation = std::move(operation),
            .Body = arguments.is_null() ? "{}" : arguments.dump(-1, ' ', false, Json::error_handler_t::replace),
            .TimeoutSeconds = TimeoutSeconds};
}

/// Throws when the back end has refused the call. Anything else that is not a result, such as a proxy's error page,
/// says nothing about the call's fate, and gives none.
std::optional<Json> Verdict(const TransportAnswer& answer) {
    // No answer of ours is deep, and copying one that is would overflow the stack.
    constexpr int MaxDepth = 16;
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= MaxDepth; };
    Json body = Json::parse(answer.Body, shallow, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    if (answer.Status == StatusOk) {
        return std::optional<Json>(std::in_place, std::move(body));
    }
    if (answer.Status / 100 != 4 || !body["code"].is_string() || !body["message"].is_string()) {
        return std::nullopt;
    }
    const auto code = body["code"].get<std::string>();
    const auto message = body["message"].get<std::string>();
    if (code == "write_conflict") {
        throw WriteConflictError(code, message);
    }
    throw ServiceError(code, message);
}

} // namespace

Task<Json> OnlineSession::CallWithoutPlayer(std::string operation, const Json& arguments) {
    return SendUntilAnswered(RequestFor(std::move(operation), arguments));
}

Task<Json> OnlineSession::Call(std::string operation, const Json& arguments, Effect effect) {
    return Begin(std::move(operation), arguments, effect, effect == Effect::Changes ? NewCallId() : "",
                 Unanswered::GiveUp);
}

Task<Json> OnlineSession::CallUnder(std::string operation, const Json& arguments, std::string callId,
                                    Unanswered unanswered) {
    return Begin(std::move(operation), arguments, Effect::Changes, std::move(callId), unanswered);
}

std::string OnlineSession::NewCallId() {
    return Os::RandomHex(CallIdBytes);
}

Task<Json> OnlineSession::Begin(std::string operation, const Json& arguments, Effect effect, std::string callId,
                                Unanswered unanswered) {
    const std::shared_ptr<Player> player = _player;
    if (!player) {
        throw ServiceError("signed_out", "no player is signed in");
    }
    TransportRequest request = RequestFor(std::move(operation), arguments);
    request.CallId = callId;
    if (effect == Effect::Waits) {
        request.TimeoutSeconds = LongPollTimeoutSeconds;
    }

    co_await ReportAbandoned(*player);
    try {
        co_return co_await SendAs(*player, std::move(request));
    } catch (const ServiceError& error) {
        if (unanswered == Unanswered::GiveUp && !callId.empty() && IsUnanswered(error)) {
            _abandoned[player->Id].insert(callId);
        }
        throw;
    }
}

Task<> OnlineSession::ReportAbandoned(Player& player) {
    const std::set<std::string> ids = _abandoned[player.Id];
    if (ids.empty()) {
        co_return;
    }
    TransportRequest request = RequestFor("calls/abandon", {{"ids", ids}});
    const Json answer = co_await SendAs(player, std::move(request));
    std::erase_if(_abandoned[player.Id], [&ids](const std::string& id) { return ids.contains(id); });

    AbandonReport report{.Player = player.Id, .Told = ids};
    const auto withdrawn = answer.find("withdrawn");
    if (withdrawn == answer.end() || !withdrawn->is_array()) {
        report.Withdrawn = ids; // An older back end withdraws whatever has not played yet.
    } else {
        for (const Json& id : *withdrawn) {
            if (id.is_string() && ids.contains(id.get<std::string>())) {
                report.Withdrawn.insert(id.get<std::string>());
            }
        }
    }
    Abandoned.Raise(report);
}

Task<Json> OnlineSession::SendAs(Player& player, TransportRequest request) {
    request.Token = player.Token;
    try {
        TransportRequest first = request;
        co_return co_await SendUntilAnswered(std::move(first));
    } catch (const ServiceError& error) {
        if (error.Code() != "expired_token" && error.Code() != "bad_token") {
            throw;
        }
    }
    if (player.Token == request.Token) {
        const Json arguments = {{"secret", player.Secret}, {"create", false}};
        const Json renewed = co_await CallWithoutPlayer("auth/device", arguments);
        player.Token = Field<std::string>(renewed, "token");
    }
    request.Token = player.Token;
    co_return co_await SendUntilAnswered(std::move(request));
}

Task<Json> OnlineSession::SendUntilAnswered(TransportRequest request) {
    if (!_transport.IsPrivate()) {
        throw ServiceError("insecure_address", "the back end's address is neither HTTPS nor on this machine");
    }
    for (std::size_t attempt = 0;; ++attempt) {
        TransportRequest copy = request;
        const TransportAnswer answer = co_await _transport.Send(std::move(copy));
        if (std::optional<Json> result = Verdict(answer)) {
            _reachable = true;
            co_return std::move(*result);
        }
        if (answer.TooLong) {
            // Asked again, the back end would give the same answer.
            throw ServiceError("answer_too_long", "the back end's answer is longer than any that the game reads");
        }
        if (attempt == PauseSeconds.size()) {
            // The reason stays out of the error, where a port number or a proxy's "not found" would read as a wrong
            // password.
            if (std::exchange(_reachable, false)) {
                const std::string reason = answer.Status == 0 ? answer.Body : "HTTP " + std::to_string(answer.Status);
                Log.Warning("서버의 답을 받지 못했다({0}): {1}", request.Operation, reason);
            }
            throw ServiceError("unreachable", "the back end gave no usable answer");
        }
        co_await _scheduler.Delay(PauseSeconds[attempt]);
    }
}

} // namespace Noruk::Game
