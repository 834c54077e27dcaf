#include "support/posix/LoopbackClient.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Noruk::Testing {

LoopbackClient::LoopbackClient(std::uint16_t port, const char* source)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in from{.sin_family = AF_INET};
    const timeval patience{.tv_sec = 60};
    const bool bound = source == nullptr || (inet_pton(AF_INET, source, &from.sin_addr) == 1 &&
                                             bind(_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0);
    if (_socket < 0 || !bound || connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(_socket);
        throw std::system_error(error, std::generic_category(), "connect");
    }
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

LoopbackClient::~LoopbackClient() {
    close(_socket);
}

void LoopbackClient::SendBytes(std::string_view bytes) const {
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); // A failure shows in the next Receive.
}

void LoopbackClient::Send(const Backend::Request& request) const {
    SendBytes(fmt::format("POST /v1/{} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                          "Authorization: Bearer {}\r\nIdempotency-Key: {}\r\n{}Content-Length: {}\r\n\r\n{}",
                          request.Operation, request.Token, request.CallId, Headers, request.Body.size(),
                          request.Body));
}

Backend::Answer LoopbackClient::Receive() {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    while (_input.find(HeadEnd) == std::string::npos) {
        if (!ReadMore()) {
            return {};
        }
    }
    const auto numberAfter = [this](std::string_view label) {
        return std::stoi(_input.substr(_input.find(label) + label.size(), 10));
    };
    const std::size_t start = _input.find(HeadEnd) + HeadEnd.size();
    const std::size_t length = numberAfter("Content-Length: ");
    while (_input.size() < start + length) {
        if (!ReadMore()) {
            return {};
        }
    }
    Backend::Answer answer{numberAfter("HTTP/1.1 "), _input.substr(start, length)};
    _input.erase(0, start + length);
    return answer;
}

Backend::Answer LoopbackClient::Call(const Backend::Request& request) {
    Send(request);
    return Receive();
}

Backend::Request LoopbackClient::SignIn(int playerNumber) {
    return {.Operation = "auth/device", .Body = fmt::format(R"({{"secret":"{:064}","create":true}})", playerNumber)};
}

bool LoopbackClient::ReadMore() {
    std::array<char, 16384> bytes;
    const ssize_t count = recv(_socket, bytes.data(), bytes.size(), 0);
    if (count < 0 && errno == EAGAIN) {
        throw std::runtime_error("the server neither answers nor hangs up");
    }
    if (count > 0) {
        _input.append(bytes.data(), count);
    }
    return count > 0;
}

} // namespace Noruk::Testing
