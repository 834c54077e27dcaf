#include "support/TestBackend.h"
#include "support/ShippedTable.h"

#include "engine/headless/ScriptedHttp.h"

#include <algorithm>

namespace Noruk::Testing {
namespace {

using Engine::Task;
using Game::TransportAnswer;
using Game::TransportRequest;

Task<Engine::HttpResponse> Relay(TestNetwork& network, std::size_t prefixLength, Engine::HttpRequest post) {
    TransportRequest request{.Operation = post.Url.substr(prefixLength),
                             .Body = post.Body.value_or(""),
                             .TimeoutSeconds = post.TimeoutSeconds};
    for (const auto& [name, value] : post.Headers) {
        if (name == "Authorization") {
            request.Token = value.substr(value.find(' ') + 1);
        } else if (name == "Idempotency-Key") {
            request.CallId = value;
        }
    }
    const TransportAnswer answer = co_await network.Send(std::move(request));
    Engine::HttpResponse response{.Error = answer.Body, .TooLong = answer.TooLong};
    if (std::ssize(answer.Body) > post.MaxBytes) {
        response = {.Error = "The answer is too long", .TooLong = true};
    } else if (answer.Status != 0) {
        response = Engine::HttpResponse::Answered(answer.Status, answer.Body);
    }
    co_return response;
}

Backend::Options OptionsOf(TestBackend& backend, const std::function<void(Backend::Options&)>& adjust) {
    Backend::Options options =
        TestBackendOptions([&backend] { return static_cast<std::int64_t>(backend.Clock.UnixSeconds()); });
    options.RandomBelow = [&backend](int) { return backend.WinningNumber - 1; };
    if (adjust) {
        adjust(options);
    }
    return options;
}

} // namespace

Backend::Options TestBackendOptions(std::function<std::int64_t()> now) {
    return {.Balance = ShippedTable("Balance"),
            .Frontier = ShippedTable("Frontier"),
            .Now = std::move(now),
            .Passwords = {.MemoryBytes = 8192, .Passes = 1},
            .HashOnAnotherThread = false};
}

void TestNetwork::Answer(std::string operation, std::string json) {
    Add({.Operation = std::move(operation), .Answer = TransportAnswer{200, std::move(json)}});
}

int TestNetwork::Count(std::string_view operation) const {
    return static_cast<int>(std::ranges::count_if(
        _requests, [operation](const TransportRequest& request) { return request.Operation.starts_with(operation); }));
}

void TestNetwork::ServeAt(Engine::ScriptedHttp& http, const std::string& address) {
    const std::string prefix = address + "/v1/";
    http.SetServer(prefix, std::bind_front(Relay, std::ref(*this), prefix.size()));
}

Task<TransportAnswer> TestNetwork::Send(TransportRequest request) {
    _requests.push_back(request);
    const Rule rule = TakeRule(request.Operation);
    const double deadline = _scheduler->GetClock().RealTime() + request.TimeoutSeconds;
    const auto timeLeft = [&] { return deadline - _scheduler->GetClock().RealTime(); };
    TransportAnswer silence{0, "no answer"};

    co_await _scheduler->Delay(rule.Trouble == Fault::Hang ? timeLeft() : std::min(rule.RequestSeconds, timeLeft()));
    if (rule.Trouble == Fault::Unreachable || rule.Trouble == Fault::Hang ||
        rule.RequestSeconds > request.TimeoutSeconds) {
        co_return silence;
    }

    const auto answer = std::make_shared<std::optional<TransportAnswer>>(rule.Answer);
    if (rule.Trouble == Fault::Nonsense) {
        *answer = TransportAnswer{200, "<html>Welcome to the hotel's network</html>"};
    } else if (!rule.Answer) {
        _backend.Handle({request.Operation, request.Body, request.Token, request.CallId, Source},
                        [answer](const Backend::Answer& given) {
                            *answer = {given.Status, given.Body};
                        });
    }
    Task<> arrival = _scheduler->Until([this, &answer] {
        _backend.EndLongPolls();
        _backend.Flush();
        return answer->has_value();
    });
    co_await std::move(arrival);

    const bool late = rule.AnswerSeconds > std::max(0.0, timeLeft());
    if (rule.AnswerSeconds > 0) {
        co_await _scheduler->Delay(std::min(rule.AnswerSeconds, timeLeft()));
    }
    co_return late || rule.Trouble == Fault::LoseAnswer ? silence : answer->value();
}

TestNetwork::Rule TestNetwork::TakeRule(std::string_view operation) {
    for (auto rule = _rules.rbegin(); rule != _rules.rend(); ++rule) {
        if (rule->Times > 0 && operation.starts_with(rule->Operation)) {
            --rule->Times;
            return *rule;
        }
    }
    return {};
}

TestBackend::TestBackend(const std::function<void(Backend::Options&)>& adjust) : Service(OptionsOf(*this, adjust)) {}

void TestBackend::Step(double seconds) {
    Clock.Advance(seconds);
    Scheduler.Pump();
}

void TestBackend::RunFor(double seconds, double frameSeconds) {
    for (const double end = Clock.Now() + seconds; Clock.Now() < end;) {
        Step(frameSeconds);
    }
}

void TestBackend::StepUntil(const std::function<bool()>& condition) {
    for (const double end = Clock.Now() + 600; !condition(); Step()) {
        if (Clock.Now() > end) {
            throw std::logic_error("waited in vain");
        }
    }
}

std::string TestDevice::SignIn() {
    _backend.Await(Services().Initialize());
    _backend.Await(Services().Authentication().SignInAnonymously());
    return Services().Authentication().PlayerId();
}

} // namespace Noruk::Testing
