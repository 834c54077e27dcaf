#pragma once

#include "backend/Options.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Noruk::Server {

struct Listening {
    std::string Host = "127.0.0.1";
    std::uint16_t Port = 8470; ///< 0 lets the system choose.
    /// A connection is closed when a whole request, or the taking of an answer, needs longer than this.
    std::chrono::milliseconds IdleLimit = std::chrono::seconds(60);
    /// Reverse proxies, by IP address, whose X-Forwarded-For names the caller. Anybody else's is ignored.
    std::vector<std::string> TrustedProxies;
    /// How often the log tells of the calls refused since it last did, when there are any.
    std::chrono::milliseconds ReportEvery = std::chrono::minutes(1);
};

/// The back end behind plain HTTP/1.1, served from construction to destruction on two threads: one for every connection
/// and one for the back end.
class HttpServer {
public:
    /// Throws when the address cannot be listened on or the back end cannot be opened.
    HttpServer(const Listening& listening, Backend::Options options);
    /// Takes no more requests, and answers those that it has taken, except chat polls.
    ~HttpServer();

    [[nodiscard]] std::uint16_t Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace Noruk::Server
