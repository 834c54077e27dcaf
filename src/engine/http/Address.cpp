#include "engine/http/Address.h"

#include "base/Parse.h"
#include "base/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace Noruk::Engine {

namespace {

std::string PieceOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return owned ? Base::ToLower(owned.get()) : "";
}

bool IsLoopbackHost(std::string_view host) {
    const auto numbers = Base::Split(host, '.');
    const auto isByte = [](std::string_view digits) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos &&
               Base::ParseInt(digits).value_or(256) < 256;
    };
    return host == "localhost" || host == "[::1]" ||
           (numbers.size() == 4 && numbers[0] == "127" && std::ranges::all_of(numbers, isByte));
}

} // namespace

Address Address::Of(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    const std::string scheme = PieceOf(parsed.get(), CURLUPART_SCHEME);
    return {.IsHttps = scheme == "https",
            .IsHttp = scheme == "http",
            .IsLoopback = IsLoopbackHost(PieceOf(parsed.get(), CURLUPART_HOST))};
}

} // namespace Noruk::Engine
