#include "app/OnlineConnection.h"

#include "backend/Service.h"
#include "base/Text.h"
#include "engine/Host.h"
#include "services/online/HttpTransport.h"
#include "services/online/InProcessTransport.h"

#include <optional>

namespace Noruk::Game {
namespace {

/// The back end inside the game. It is opened by the first request, and while that fails it is merely unreachable.
class LocalBackend {
public:
    explicit LocalBackend(Backend::Options options) : _options(std::move(options)) {}

    /// Takes effect when the back end opens, at the first request.
    void WakeWith(std::function<void()> wake) { _options.Wake = std::move(wake); }

    void Take(TransportRequest request, const InProcessTransport::Reply& reply) {
        try {
            if (!_service) {
                _service.emplace(_options);
            }
        } catch (const std::exception& error) {
            reply({.Status = 0, .Body = error.what()});
            return;
        }
        _service->Handle({request.Operation, std::move(request.Body), request.Token, request.CallId},
                         [reply](Backend::Answer answer) {
                             reply({answer.Status, std::move(answer.Body)});
                         });
    }

    void Flush() {
        if (_service) {
            _service->Flush();
        }
    }

private:
    Backend::Options _options;
    std::optional<Backend::Service> _service;
};

/// Two spellings of one address must find the same sign-in.
std::string Tidy(std::string_view address) {
    address = Base::Trim(address);
    return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

std::unique_ptr<Transport> TransportTo(const std::string& address, Engine::Host& host, std::string balanceCsv,
                                       std::string frontierCsv) {
    if (!address.empty()) {
        return std::make_unique<HttpTransport>(host.GetHttp(), address);
    }
    const auto backend = std::make_shared<LocalBackend>(
        Backend::Options{.File = host.Info().DataFolder / "online.db",
                         .Balance = std::move(balanceCsv),
                         .Frontier = std::move(frontierCsv),
                         .Now = [&host] { return static_cast<std::int64_t>(host.GetClock().UnixSeconds()); }});
    auto transport =
        std::make_unique<InProcessTransport>(host.GetScheduler(), std::bind_front(&LocalBackend::Take, backend),
                                             std::bind_front(&LocalBackend::Flush, backend));
    // Passwords are hashed on a thread of the back end's own, whose answer the transport must pump.
    backend->WakeWith(transport->Waker());
    return transport;
}

} // namespace

OnlineConnection::OnlineConnection(Engine::Host& host, std::string_view address, std::string balanceCsv,
                                   std::string frontierCsv)
    : _address(Tidy(address)),
      _transport(TransportTo(_address, host, std::move(balanceCsv), std::move(frontierCsv))),
      _signIn(host.Info().DataFolder, _address),
      _services(host.GetScheduler(), *_transport, _signIn) {}

OnlineConnection::~OnlineConnection() = default;

} // namespace Noruk::Game
