#pragma once

#include "engine/Http.h"
#include "engine/http/Address.h"
#include "services/online/Transport.h"

namespace Noruk::Game {

/// Reaches a `noruk-server`: each operation is a POST below its address.
class HttpTransport final : public Transport {
public:
    /// The address has no slash at its end.
    HttpTransport(Engine::Http& http, std::string address)
        : _http(http), _address(std::move(address)), _private(Engine::Address::Of(_address).IsPrivate()) {}

    Engine::Task<TransportAnswer> Send(TransportRequest request) override;
    /// HTTPS, or plain HTTP to this machine.
    [[nodiscard]] bool IsPrivate() const override { return _private; }

private:
    Engine::Http& _http;
    std::string _address;
    bool _private;
};

} // namespace Noruk::Game
