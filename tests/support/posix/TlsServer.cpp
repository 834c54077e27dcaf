#include "support/posix/TlsServer.h"

#include <stdexcept>

namespace Noruk::Testing {

namespace {

constexpr const char* Script =
    "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem"
    " -subj /CN=localhost && exec openssl s_server -accept 127.0.0.1:0 -cert cert.pem -key key.pem -HTTP";

constexpr const char* Listening = "ACCEPT 127.0.0.1:";

} // namespace

TlsServer::TlsServer(const std::filesystem::path& folder) : _server({"env", "--chdir", folder, "sh", "-c", Script}) {
    if (!_server.Says(Listening)) {
        throw std::runtime_error("the TLS server did not start: " + _server.Output());
    }
    _port = _server.Last(Listening);
}

std::string TlsServer::Url(const std::string& host, const std::string& path) const {
    return "https://" + host + ":" + _port + path;
}

} // namespace Noruk::Testing
