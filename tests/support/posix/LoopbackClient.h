#pragma once

#include "backend/Messages.h"

#include <cstdint>
#include <string_view>

namespace Noruk::Testing {

/// One blocking connection to a server on this machine, with just enough HTTP to load it and to misbehave.
class LoopbackClient {
public:
    /// Throws when nobody listens. A source is another address of 127.0.0.0/8 to call from, such as "127.0.0.2".
    explicit LoopbackClient(std::uint16_t port, const char* source = nullptr);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    [[nodiscard]] int Socket() const { return _socket; }

    void SendBytes(std::string_view bytes) const;
    void Send(const Backend::Request& request) const;
    /// Status 0 when the connection has ended; throws after a minute of silence.
    Backend::Answer Receive();

    Backend::Answer Call(const Backend::Request& request);

    /// Makes a new player, or resumes the one of this number. The token is in the answer.
    [[nodiscard]] static Backend::Request SignIn(int playerNumber);

    /// Sent with each request; every line ends in CRLF.
    std::string Headers;

private:
    bool ReadMore();

    int _socket;
    std::string _input;
};

} // namespace Noruk::Testing
