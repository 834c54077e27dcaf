#pragma once

#include "os/Path.h"

#include <csignal>
#include <cstdio>

namespace Noruk::Testing {

/// OpenSSL's test server on loopback, with a new certificate for "localhost". Each file in its folder is a whole
/// answer.
class TlsServer {
public:
    explicit TlsServer(const Os::Path& folder) {
        const std::string command =
            "cd '" + folder.string() +
            "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem"
            " -subj /CN=localhost 2>/dev/null && echo $$ &&"
            " exec timeout 60 openssl s_server -accept 127.0.0.1:0 -cert cert.pem -key key.pem -HTTP 2>/dev/null";
        _output = popen(command.c_str(), "r");
        char line[200];
        while (_port == 0 && fgets(line, sizeof line, _output) != nullptr) {
            std::sscanf(line, "%d", &_process);
            std::sscanf(line, "ACCEPT 127.0.0.1:%d", &_port);
        }
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;
    ~TlsServer() {
        if (_process > 0) {
            kill(_process, SIGTERM);
        }
        pclose(_output);
    }

    [[nodiscard]] std::string Url(const std::string& host, const std::string& path) const {
        return "https://" + host + ":" + std::to_string(_port) + path;
    }

private:
    FILE* _output = nullptr;
    int _process = 0;
    int _port = 0;
};

} // namespace Noruk::Testing
