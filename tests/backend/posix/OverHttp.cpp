#include "backend/OnlineSuite.h"
#include "engine/http/CurlHttp.h"
#include "server/HttpServer.h"
#include "services/online/HttpTransport.h"

namespace Noruk::Testing {
namespace {

class HttpWire final : public Wire {
public:
    HttpWire(Engine::Scheduler& scheduler, Backend::Options options)
        : _server({.Port = 0}, std::move(options)),
          _http(scheduler),
          _transport(_http, "http://127.0.0.1:" + std::to_string(_server.Port())) {}

    Game::Transport& GetTransport() override { return _transport; }
    void Wait() override { _http.Wait(0.001); }

private:
    Server::HttpServer _server;
    Engine::CurlHttp _http;
    Game::HttpTransport _transport;
};

std::unique_ptr<Wire> OverHttp(Engine::Scheduler& scheduler, Backend::Options options) {
    return std::make_unique<HttpWire>(scheduler, std::move(options));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(OverHttp, OnlineSuite, testing::Values(OverHttp));

} // namespace Noruk::Testing
