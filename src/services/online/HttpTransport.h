#pragma once

#include "engine/Http.h"
#include "services/online/Transport.h"

namespace Noruk::Game {

/// Reaches a `noruk-server`: each operation is a POST below its address.
class HttpTransport final : public Transport {
public:
    /// The address has no slash at its end.
    HttpTransport(Engine::Http& http, std::string address) : _http(http), _address(std::move(address)) {}

    Engine::Task<TransportAnswer> Send(TransportRequest request) override;

private:
    Engine::Http& _http;
    std::string _address;
};

} // namespace Noruk::Game
