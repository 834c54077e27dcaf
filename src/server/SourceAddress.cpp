#include "server/SourceAddress.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace Noruk::Server {
namespace {

namespace ip = boost::asio::ip;

constexpr unsigned short NetworkBits = 64;
constexpr std::array<unsigned short, 2> Ipv4BlockBits = {16, 24};
constexpr std::array<unsigned short, 2> Ipv6BlockBits = {32, 48};

/// The address without the port that may follow it; empty when the port is not one.
std::string_view WithoutPort(std::string_view text) {
    std::string_view port;
    if (text.starts_with('[')) {
        const std::size_t end = text.find(']');
        if (end == std::string_view::npos) {
            return {};
        }
        port = text.substr(end + 1);
        text = text.substr(1, end - 1);
        if (!port.empty() && !port.starts_with(':')) {
            return {};
        }
    } else if (std::ranges::count(text, ':') == 1) {
        port = text.substr(text.find(':'));
        text = text.substr(0, text.find(':'));
    }
    if (!port.empty() && !std::in_range<std::uint16_t>(Base::ParseInt(port.substr(1)).value_or(-1))) {
        return {};
    }
    return text;
}

} // namespace

std::optional<std::string> SourceOf(std::string_view address) {
    boost::system::error_code error;
    const ip::address parsed = ip::make_address(std::string(address), error);
    if (error) {
        return std::nullopt;
    }
    if (parsed.is_v4()) {
        return parsed.to_string();
    }
    const ip::address_v6 v6 = parsed.to_v6();
    if (v6.is_v4_mapped()) {
        return ip::make_address_v4(ip::v4_mapped, v6).to_string();
    }
    return ip::network_v6(ip::make_address_v6(v6.to_bytes()), NetworkBits).canonical().to_string();
}

std::vector<std::string> BlocksOf(std::string_view source) {
    boost::system::error_code error;
    std::vector<std::string> blocks;
    if (const ip::address_v4 v4 = ip::make_address_v4(source, error); !error) {
        for (const unsigned short bits : Ipv4BlockBits) {
            blocks.push_back(ip::network_v4(v4, bits).canonical().to_string());
        }
    } else if (const ip::network_v6 v6 = ip::make_network_v6(source, error);
               !error && v6.prefix_length() == NetworkBits) {
        for (const unsigned short bits : Ipv6BlockBits) {
            blocks.push_back(ip::network_v6(v6.address(), bits).canonical().to_string());
        }
    }
    return blocks;
}

std::optional<std::string> ForwardedSource(std::string_view header) {
    const std::string_view last = Base::Trim(header.substr(header.rfind(',') + 1));
    const std::string_view address = WithoutPort(last);
    return address.empty() ? std::nullopt : SourceOf(address);
}

} // namespace Noruk::Server
