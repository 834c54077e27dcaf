#pragma once

#include "support/posix/ChildProcess.h"

#include <filesystem>
#include <string>

namespace Noruk::Testing {

/// OpenSSL's test server on loopback, with a new certificate for "localhost" in "cert.pem". Each other file in its
/// folder is a whole answer.
class TlsServer {
public:
    /// Throws when the server does not come up.
    explicit TlsServer(const std::filesystem::path& folder);

    [[nodiscard]] std::string Url(const std::string& host, const std::string& path) const;

private:
    ChildProcess _server;
    std::string _port;
};

} // namespace Noruk::Testing
