#include "services/online/HttpTransport.h"

namespace Noruk::Game {

Engine::Task<TransportAnswer> HttpTransport::Send(TransportRequest request) {
    Engine::HttpRequest post{.Url = _address + "/v1/" + request.Operation,
                             .Body = std::move(request.Body),
                             .TimeoutSeconds = request.TimeoutSeconds};
    post.Headers.emplace_back("Content-Type", "application/json");
    if (!request.Token.empty()) {
        post.Headers.emplace_back("Authorization", "Bearer " + request.Token);
    }
    if (!request.CallId.empty()) {
        post.Headers.emplace_back("Idempotency-Key", request.CallId);
    }
    Engine::HttpResponse response = co_await _http.Send(std::move(post));
    TransportAnswer answer{.Status = response.Status,
                           .Body = std::move(response.Status == 0 ? response.Error : response.Body),
                           .TooLong = response.TooLong};
    co_return answer;
}

} // namespace Noruk::Game
