#include "engine/http/CurlHttp.h"

#include "base/Math.h"
#include "engine/http/Address.h"
#include "engine/http/Transfer.h"

#include <algorithm>

namespace Noruk::Engine {

namespace {

constexpr int MaxRedirects = 8;

HttpResponse Refused(const char* reason) {
    return {.Error = reason};
}

bool HasForgedHeader(const HttpRequest& request) {
    return std::ranges::any_of(request.Headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

} // namespace

/// libcurl itself, with the connections that it keeps open between requests.
class CurlHttp::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    /// For a transfer that is about to begin.
    [[nodiscard]] CURLM* Admit() {
        ++_running;
        return _multi;
    }

    [[nodiscard]] bool IsBusy() const { return _running > 0; }

    void Wait(double seconds) {
        int ready = 0;
        curl_multi_poll(_multi, nullptr, 0, std::max(0, Base::RoundUp<int>(seconds * 1000)), &ready);
        // A transfer that only waits for its answer, as a long poll does most of the time, has nothing to perform
        // until its socket stirs or its time is up, and asking it costs a system call each frame. With no time set,
        // transfers may have been taken away, and only performing counts those left.
        long due = 0;
        if (ready == 0 && curl_multi_timeout(_multi, &due) == CURLM_OK && due > 0) {
            return;
        }
        curl_multi_perform(_multi, &_running);
        int unread = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &unread)) {
            Transfer::Deliver(*message);
        }
    }

private:
    CURLM* _multi = nullptr;
    int _running = 0; ///< may be too high until a `Wait` that performs
};

CurlHttp::CurlHttp(Scheduler& scheduler, std::filesystem::path trustedCertificates)
    : _scheduler(scheduler), _trustedCertificates(std::move(trustedCertificates)) {}

CurlHttp::~CurlHttp() = default;

Task<HttpResponse> CurlHttp::Send(HttpRequest request) {
    return Fetch(std::move(request), {});
}

Task<HttpResponse> CurlHttp::Download(HttpRequest request, std::filesystem::path file) {
    return Fetch(std::move(request), std::move(file));
}

bool CurlHttp::IsBusy() const {
    return _connections && _connections->IsBusy();
}

void CurlHttp::Wait(double seconds) {
    if (IsBusy()) {
        _connections->Wait(seconds);
    }
}

Task<HttpResponse> CurlHttp::Fetch(HttpRequest request, std::filesystem::path file) {
    if (HasForgedHeader(request)) {
        co_return Refused("A header has a line break in it");
    }
    if (!_connections) {
        _connections = std::make_unique<Connections>();
    }
    const double deadline = _scheduler.GetClock().RealTime() + request.TimeoutSeconds;
    bool wasHttps = false;
    for (int hop = 0; hop <= MaxRedirects; ++hop) {
        // A server out there must not be able to steer a request to a plain port on this machine.
        const Address address = Address::Of(request.Url);
        if (wasHttps ? !address.IsHttps : !address.IsPrivate()) {
            co_return Refused("Not an HTTPS address");
        }
        const Transfer::Settings settings{file, _trustedCertificates, address.IsLoopback};
        Transfer transfer(_connections->Admit(), request, settings);
        Task<> finished = _scheduler.Until([&transfer] { return transfer.IsFinished(); });
        co_await std::move(finished);

        request.Url = transfer.RedirectUrl();
        if (request.Url.empty() || request.Body) {
            co_return transfer.TakeResponse();
        }
        request.Headers.clear(); // they may hold a token that is not the next server's to see
        request.TimeoutSeconds = deadline - _scheduler.GetClock().RealTime();
        wasHttps = address.IsHttps;
    }
    co_return Refused("Too many redirects");
}

} // namespace Noruk::Engine
