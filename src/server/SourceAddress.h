#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Server {

/// Who is calling, as the limits count it: an IPv4 address as it is, and an IPv6 address by its /64 network, which one
/// home or one host is usually given whole ("2001:db8:1:2::/64"). An IPv4 address mapped into IPv6 is itself. None
/// when the text is not an address.
[[nodiscard]] std::optional<std::string> SourceOf(std::string_view address);

/// The blocks of addresses that hold a source, the widest first: an IPv4 address lies in its /24, which lies in its
/// /16, and an IPv6 /64 in its /48, a site's, which lies in its /32, a provider's ("2001:db8::/32", "2001:db8:1::/48").
/// Addresses come to an attacker in such blocks, so each counts as one caller where callers share something. None for
/// what is not a source.
[[nodiscard]] std::vector<std::string> BlocksOf(std::string_view source);

/// The source of the caller that a proxy has appended to X-Forwarded-For: its last address, written with a port or
/// without ("203.0.113.5", "203.0.113.5:4711", "2001:db8::1", "[2001:db8::1]:4711"). None when that is not an address.
[[nodiscard]] std::optional<std::string> ForwardedSource(std::string_view header);

} // namespace Noruk::Server
