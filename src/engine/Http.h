#pragma once

#include "engine/Task.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Noruk::Engine {

struct HttpRequest {
    std::string Url;
    /// With a body, even an empty one, the request is a POST, and is not redirected; without one, a GET.
    std::optional<std::string> Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// For the whole exchange, so a long poll asks for more than the server waits.
    double TimeoutSeconds = 15;
    /// A longer answer is a failure.
    std::int64_t MaxBytes = std::int64_t{4} << 20;
};

struct HttpResponse {
    int Status = 0;    ///< 0 when no whole answer came
    std::string Body;  ///< also that of a status such as 409; empty for a download
    std::string Error; ///< why it is not a success, for the log
    bool TimedOut = false;
    bool TooLong = false; ///< longer than the request's `MaxBytes`, whether it said so at the start or ran over

    [[nodiscard]] bool Succeeded() const { return Status >= 200 && Status < 300; }

    /// The response of a server that gave a whole answer.
    [[nodiscard]] static HttpResponse Answered(int status, std::string body) {
        HttpResponse response{status, std::move(body)};
        if (!response.Succeeded()) {
            response.Error = "HTTP " + std::to_string(status);
        }
        return response;
    }
};

/// Web requests that never hold up a frame, any number at a time. A failure is a response, not an exception, and
/// destroying a task cancels its request. Only HTTPS is spoken, redirects included, except plain HTTP to loopback.
class Http {
public:
    virtual ~Http() = default;

    virtual Task<HttpResponse> Send(HttpRequest request) = 0;

    /// Writes the answer into `file`, which is removed again unless the download succeeds.
    virtual Task<HttpResponse> Download(HttpRequest request, std::filesystem::path file) = 0;
};

} // namespace Noruk::Engine
