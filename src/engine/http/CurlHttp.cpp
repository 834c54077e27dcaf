#include "engine/http/CurlHttp.h"

#include "base/Math.h"
#include "engine/http/Address.h"
#include "engine/http/SocketWatch.h"
#include "engine/http/Transfer.h"

#include <algorithm>
#include <chrono>
#include <optional>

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

/// libcurl itself, with the connections that it keeps open between requests. It is told of each socket and timer
/// that a transfer waits on, and called only when one of them is due.
class CurlHttp::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, &Connections::OnSocket);
        curl_multi_setopt(_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, &Connections::OnTimer);
        curl_multi_setopt(_multi, CURLMOPT_TIMERDATA, this);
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
        // With neither a socket nor a timer, transfers may have been taken away, and only acting counts those left.
        if (!_timerDue && _sockets.IsEmpty()) {
            Act(CURL_SOCKET_TIMEOUT, 0);
        }
        int milliseconds = std::max(0, Base::RoundUp<int>(seconds * 1000));
        if (_timerDue) {
            milliseconds = std::min(milliseconds, std::max(0, MillisecondsUntil(*_timerDue)));
        }
        for (const SocketWatch::Stir& stir : _sockets.Wait(milliseconds)) {
            Act(stir.Socket, stir.Events);
        }
        if (_timerDue && MillisecondsUntil(*_timerDue) <= 0) {
            _timerDue.reset();
            Act(CURL_SOCKET_TIMEOUT, 0);
        }
        int unread = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &unread)) {
            Transfer::Deliver(*message);
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    static int OnSocket(CURL* /*easy*/, curl_socket_t socket, int what, void* self, void* /*socketData*/) {
        static_cast<Connections*>(self)->_sockets.Watch(socket, what);
        return 0;
    }

    static int OnTimer(CURLM* /*multi*/, long milliseconds, void* self) {
        auto& connections = *static_cast<Connections*>(self);
        connections._timerDue.reset();
        if (milliseconds >= 0) {
            connections._timerDue = Clock::now() + std::chrono::milliseconds(milliseconds);
        }
        return 0;
    }

    [[nodiscard]] static int MillisecondsUntil(Clock::time_point time) {
        return Base::RoundUp<int>(std::chrono::duration<double, std::milli>(time - Clock::now()).count());
    }

    void Act(curl_socket_t socket, int events) { curl_multi_socket_action(_multi, socket, events, &_running); }

    CURLM* _multi = nullptr;
    SocketWatch _sockets;
    std::optional<Clock::time_point> _timerDue;
    int _running = 0; ///< may be too high until libcurl next acts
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
