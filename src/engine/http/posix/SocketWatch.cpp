#include "engine/http/SocketWatch.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace Noruk::Engine {

struct SocketWatch::State {
    int Epoll = epoll_create1(EPOLL_CLOEXEC);
    std::vector<curl_socket_t> Watched;
};

SocketWatch::SocketWatch() : _state(std::make_unique<State>()) {
    if (_state->Epoll < 0) {
        throw std::runtime_error("epoll_create1 failed");
    }
}

SocketWatch::~SocketWatch() {
    close(_state->Epoll);
}

void SocketWatch::Watch(curl_socket_t socket, int what) {
    std::vector<curl_socket_t>& watched = _state->Watched;
    if (what == CURL_POLL_REMOVE) {
        epoll_ctl(_state->Epoll, EPOLL_CTL_DEL, socket, nullptr);
        std::erase(watched, socket);
        return;
    }
    epoll_event event{};
    event.events = ((what & CURL_POLL_IN) != 0 ? EPOLLIN : 0U) | ((what & CURL_POLL_OUT) != 0 ? EPOLLOUT : 0U);
    event.data.fd = socket;
    // A socket closed unannounced has left the set by itself, and its number may come back.
    const bool known = std::ranges::find(watched, socket) != watched.end();
    if (epoll_ctl(_state->Epoll, known ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event) != 0) {
        epoll_ctl(_state->Epoll, known ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, socket, &event);
    }
    if (!known) {
        watched.push_back(socket);
    }
}

bool SocketWatch::IsEmpty() const {
    return _state->Watched.empty();
}

std::vector<SocketWatch::Stir> SocketWatch::Wait(int milliseconds) {
    std::array<epoll_event, 16> events{};
    const int count = epoll_wait(_state->Epoll, events.data(), static_cast<int>(events.size()), milliseconds);
    std::vector<Stir> stirred;
    for (const epoll_event& event : std::span(events).first(static_cast<std::size_t>(std::max(count, 0)))) {
        const int flags = ((event.events & EPOLLIN) != 0 ? CURL_CSELECT_IN : 0) |
                          ((event.events & EPOLLOUT) != 0 ? CURL_CSELECT_OUT : 0) |
                          ((event.events & (EPOLLERR | EPOLLHUP)) != 0 ? CURL_CSELECT_ERR : 0);
        stirred.push_back({event.data.fd, flags});
    }
    return stirred;
}

} // namespace Noruk::Engine
