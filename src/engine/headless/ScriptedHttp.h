#pragma once

#include "engine/Http.h"
#include "engine/Scheduler.h"

#include <map>

namespace Noruk::Engine {

/// A web of prepared answers, on the scheduler's clock. An address without one cannot be reached. Time-outs, size
/// limits and the fate of a downloaded file are those of the real client.
class ScriptedHttp final : public Http {
public:
    struct Answer {
        int Status = 200;
        std::string Body;
        double Seconds = 0; ///< how long it takes; at least until the next frame
    };

    using Server = std::function<Task<HttpResponse>(HttpRequest)>;

    explicit ScriptedHttp(Scheduler& scheduler) : _scheduler(scheduler) {}

    void SetAnswer(std::string url, Answer answer) { _answers[std::move(url)] = std::move(answer); }
    /// Hands every request whose address begins with `prefix` to `server`, which sees to time and limits itself.
    void SetServer(std::string prefix, Server server) { _servers[std::move(prefix)] = std::move(server); }
    [[nodiscard]] const std::vector<HttpRequest>& Requests() const { return _requests; }
    void ForgetRequests() { _requests = std::vector<HttpRequest>(); }

    Task<HttpResponse> Send(HttpRequest request) override;
    Task<HttpResponse> Download(HttpRequest request, std::filesystem::path file) override;

private:
    Scheduler& _scheduler;
    std::map<std::string, Answer> _answers;
    std::map<std::string, Server> _servers;
    std::vector<HttpRequest> _requests;
};

} // namespace Noruk::Engine
