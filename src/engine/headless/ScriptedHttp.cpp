#include "engine/headless/ScriptedHttp.h"

#include "os/FileSystem.h"

#include <algorithm>

namespace Noruk::Engine {

namespace {

HttpResponse Respond(const HttpRequest& request, const ScriptedHttp::Answer& answer) {
    if (answer.Status == 0) {
        return {.Error = "Could not connect"};
    }
    if (answer.Seconds > request.TimeoutSeconds) {
        return {.Error = "Timed out", .TimedOut = true};
    }
    if (std::ssize(answer.Body) > request.MaxBytes) {
        return {.Error = "The answer is too long", .TooLong = true};
    }
    return HttpResponse::Answered(answer.Status, answer.Body);
}

} // namespace

Task<HttpResponse> ScriptedHttp::Send(HttpRequest request) {
    _requests.push_back(request);
    for (const auto& [prefix, server] : _servers) {
        if (request.Url.starts_with(prefix)) {
            co_return co_await server(std::move(request));
        }
    }
    Answer answer{.Status = 0};
    if (const auto found = _answers.find(request.Url); found != _answers.end()) {
        answer = found->second;
    }
    co_await _scheduler.Delay(std::min(answer.Seconds, request.TimeoutSeconds));
    co_return Respond(request, answer);
}

Task<HttpResponse> ScriptedHttp::Download(HttpRequest request, std::filesystem::path file) {
    HttpResponse response = co_await Send(std::move(request));
    const std::string body = std::exchange(response.Body, {});
    try {
        if (response.Succeeded()) {
            Os::Disk().Write(file, body);
            co_return response;
        }
    } catch (const Os::FileError& error) {
        response.Status = 0;
        response.Error = error.what();
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    co_return response;
}

} // namespace Noruk::Engine
