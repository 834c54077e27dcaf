#include "support/posix/RefusingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace Noruk::Testing {
namespace {

using namespace std::chrono_literals;

constexpr int PollMilliseconds = 50;
constexpr std::size_t ChunkBytes = 64 * 1024;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool SendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

RefusingProxy::RefusingProxy(std::uint16_t target) : _target(target) {
    Listen();
    _thread = std::thread([this] { Serve(); });
}

RefusingProxy::~RefusingProxy() {
    _stopping = true;
    _thread.join();
    for (std::thread& connection : _connections) {
        connection.join();
    }
    if (_listener >= 0) {
        close(_listener);
    }
}

void RefusingProxy::RefuseFrom(const std::string& operation, std::chrono::milliseconds refusal) {
    const std::scoped_lock lock(_mutex);
    _armed = "POST /v1/" + operation + " ";
    _refusal = refusal;
}

bool RefusingProxy::HasRefused() const {
    const std::scoped_lock lock(_mutex);
    return _began && std::chrono::steady_clock::now() >= _refusingUntil;
}

void RefusingProxy::Listen() {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    _port = ntohs(address.sin_port);
}

// A connection is refused by being reset as soon as it is taken: the listener stays, for its port could be handed
// to another socket while it was closed.
void RefusingProxy::Serve() {
    while (!_stopping) {
        pollfd waiting{.fd = _listener, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, PollMilliseconds) != 1) {
            continue;
        }
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        bool refusing = false;
        {
            const std::scoped_lock lock(_mutex);
            refusing = std::chrono::steady_clock::now() < _refusingUntil;
        }
        if (refusing) {
            const linger reset{.l_onoff = 1, .l_linger = 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            close(client);
        } else {
            _connections.emplace_back([this, client] { Pass(client); });
        }
    }
}

void RefusingProxy::Pass(int client) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(_target);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        {
            const std::scoped_lock lock(_mutex);
            _open.push_back(client);
        }
        std::array<pollfd, 2> ends{pollfd{client, POLLIN, 0}, pollfd{server, POLLIN, 0}};
        std::array<char, ChunkBytes> chunk{};
        for (bool open = true; open && !_stopping;) {
            if (poll(ends.data(), ends.size(), PollMilliseconds) <= 0) {
                const std::scoped_lock lock(_mutex);
                open = std::ranges::find(_open, client) != _open.end();
                continue;
            }
            for (std::size_t from = 0; from < ends.size() && open; ++from) {
                if (ends[from].revents == 0) {
                    continue;
                }
                const ssize_t got = recv(ends[from].fd, chunk.data(), chunk.size(), 0);
                const auto size = static_cast<std::size_t>(std::max<ssize_t>(got, 0));
                open = got > 0 && !(from == 0 && Refuses(chunk.data(), size)) &&
                       SendAll(ends[1 - from].fd, chunk.data(), size);
            }
        }
        const std::scoped_lock lock(_mutex);
        std::erase(_open, client);
    }
    close(server);
    close(client);
}

bool RefusingProxy::Refuses(const char* data, std::size_t size) {
    const std::scoped_lock lock(_mutex);
    if (std::chrono::steady_clock::now() < _refusingUntil) {
        return true;
    }
    if (_armed.empty() || std::string_view(data, size).find(_armed) == std::string_view::npos) {
        return false;
    }
    _armed.clear();
    _began = true;
    _refusingUntil = std::chrono::steady_clock::now() + _refusal;
    _open.clear(); // Each connection finds itself gone at its next look, and closes.
    return true;
}

} // namespace Noruk::Testing
