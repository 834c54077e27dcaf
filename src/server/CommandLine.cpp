#include "server/CommandLine.h"

#include "base/Parse.h"

#include <boost/asio/ip/address.hpp>

#include <utility>

namespace Noruk::Server {
namespace {

/// "HOST:PORT", with an IPv6 host in brackets.
std::optional<Listening> ParseAddress(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    const int port = Base::ParseInt(text.substr(colon + 1)).value_or(-1);
    if (host.empty() || !std::in_range<std::uint16_t>(port)) {
        return std::nullopt;
    }
    return Listening{.Host = std::string(host), .Port = static_cast<std::uint16_t>(port)};
}

} // namespace

std::optional<CommandLine> CommandLine::Parse(std::span<const std::string> arguments) {
    CommandLine line;
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        line.ShowsHelp = true;
        return line;
    }
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string& option = arguments[0];
        const std::string& value = arguments[1];
        if (option == "--data" && !value.empty()) {
            line.DataFolder = Os::ToPath(value);
        } else if (const auto address = ParseAddress(value); option == "--listen" && address) {
            line.Listen.Host = address->Host;
            line.Listen.Port = address->Port;
        } else if (boost::system::error_code error; option == "--trusted-proxy") {
            boost::asio::ip::make_address(value, error);
            if (error) {
                return std::nullopt;
            }
            line.Listen.TrustedProxies.push_back(value);
        } else {
            return std::nullopt;
        }
    }
    return arguments.empty() ? std::optional(line) : std::nullopt;
}

} // namespace Noruk::Server
