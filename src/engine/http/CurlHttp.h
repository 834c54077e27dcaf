#pragma once

#include "engine/Http.h"
#include "engine/Scheduler.h"

#include <memory>

namespace Noruk::Engine {

/// `Http` on libcurl, which is not even initialised before the first request. Transfers move on while `Wait` runs
/// and their tasks resume at the scheduler's next pump. It must outlive its tasks.
class CurlHttp final : public Http {
public:
    /// `trustedCertificates` is a PEM file to trust in place of the system's authorities.
    explicit CurlHttp(Scheduler& scheduler, std::filesystem::path trustedCertificates = {});
    ~CurlHttp() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    Task<HttpResponse> Download(HttpRequest request, std::filesystem::path file) override;

    [[nodiscard]] bool IsBusy() const;

    /// Sleeps until the network has news, but no longer than `seconds`, and then does what work there is.
    /// Returns at once while not busy.
    void Wait(double seconds);

private:
    class Connections;

    Task<HttpResponse> Fetch(HttpRequest request, std::filesystem::path file);

    Scheduler& _scheduler;
    std::filesystem::path _trustedCertificates;
    std::unique_ptr<Connections> _connections;
};

} // namespace Noruk::Engine
