#pragma once

#include <curl/curl.h>

#include <memory>
#include <vector>

namespace Noruk::Engine {

/// The sockets that libcurl asks to have watched, and a sleep that ends as soon as one of them stirs. Waiting on a
/// socket that only awaits its answer, as a long poll does most of the time, costs no more than a plain sleep, and
/// libcurl is not called again until something has happened.
class SocketWatch {
public:
    struct Stir {
        curl_socket_t Socket;
        int Events; ///< `CURL_CSELECT_IN`, `OUT` and `ERR`, as `curl_multi_socket_action` takes them
    };

    SocketWatch();
    ~SocketWatch();
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;

    /// `what` as libcurl's socket callback gives it: `CURL_POLL_IN`, `OUT`, `INOUT` or `REMOVE`.
    void Watch(curl_socket_t socket, int what);
    [[nodiscard]] bool IsEmpty() const;
    /// Sleeps as long as that when nothing is watched.
    [[nodiscard]] std::vector<Stir> Wait(int milliseconds);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Noruk::Engine
