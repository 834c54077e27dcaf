#pragma once

#include <string>

namespace Noruk::Engine {

/// What a URL leads to, read by the parser that will also connect to it.
struct Address {
    bool IsHttps = false;
    bool IsHttp = false;
    bool IsLoopback = false;

    /// All false when the URL does not parse.
    [[nodiscard]] static Address Of(const std::string& url);

    /// Nobody on the way can read or change what is exchanged.
    [[nodiscard]] bool IsPrivate() const { return IsHttps || (IsHttp && IsLoopback); }
};

} // namespace Noruk::Engine
