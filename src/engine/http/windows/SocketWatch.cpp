#include "engine/http/SocketWatch.h"

#include <winsock2.h>

#include <algorithm>

namespace Noruk::Engine {

namespace {

struct Watched {
    curl_socket_t Socket;
    int What;
};

} // namespace

/// `select` and not `WSAPoll`, which on some versions of Windows never reports a connection that was refused. It
/// takes at most `FD_SETSIZE` (64) sockets a set, far more than the game's transfers open.
struct SocketWatch::State {
    std::vector<Watched> Sockets;
};

SocketWatch::SocketWatch() : _state(std::make_unique<State>()) {}

SocketWatch::~SocketWatch() = default;

void SocketWatch::Watch(curl_socket_t socket, int what) {
    std::vector<Watched>& sockets = _state->Sockets;
    const auto known = std::ranges::find(sockets, socket, &Watched::Socket);
    if (what == CURL_POLL_REMOVE) {
        if (known != sockets.end()) {
            sockets.erase(known);
        }
    } else if (known != sockets.end()) {
        known->What = what;
    } else {
        sockets.push_back({socket, what});
    }
}

bool SocketWatch::IsEmpty() const {
    return _state->Sockets.empty();
}

std::vector<SocketWatch::Stir> SocketWatch::Wait(int milliseconds) {
    milliseconds = std::max(milliseconds, 0);
    const std::vector<Watched>& sockets = _state->Sockets;
    fd_set readable;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    for (const auto& [socket, what] : sockets) {
        if ((what & CURL_POLL_IN) != 0) {
            FD_SET(socket, &readable);
        }
        if ((what & CURL_POLL_OUT) != 0) {
            FD_SET(socket, &writable);
        }
        FD_SET(socket, &failed); // where a refused connection shows
    }
    timeval time{.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};
    // With no socket, or one that has gone bad, `select` returns at once; sleeping keeps the caller from spinning until
    // libcurl hears of it.
    if (sockets.empty() || select(0, &readable, &writable, &failed, &time) == SOCKET_ERROR) {
        Sleep(static_cast<DWORD>(milliseconds));
        return {};
    }
    std::vector<Stir> stirred;
    for (const Watched& watched : sockets) {
        const int events = (FD_ISSET(watched.Socket, &readable) ? CURL_CSELECT_IN : 0) |
                           (FD_ISSET(watched.Socket, &writable) ? CURL_CSELECT_OUT : 0) |
                           (FD_ISSET(watched.Socket, &failed) ? CURL_CSELECT_ERR : 0);
        if (events != 0) {
            stirred.push_back({watched.Socket, events});
        }
    }
    return stirred;
}

} // namespace Noruk::Engine
