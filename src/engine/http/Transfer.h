#pragma once

#include "engine/Http.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>

namespace Noruk::Engine {

/// One exchange with one server, under way from its construction until it is finished or destroyed. It follows no
/// redirect itself, since each address has to be judged first.
class Transfer {
public:
    struct Settings {
        std::filesystem::path File; ///< where the answer goes; empty to keep it in memory
        std::filesystem::path TrustedCertificates;
        bool BypassesProxy = false;
    };

    Transfer(CURLM* multi, HttpRequest request, const Settings& settings);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Hands libcurl's verdict to the transfer that it is about.
    static void Deliver(const CURLMsg& message);

    [[nodiscard]] bool IsFinished() const { return _result.has_value(); }
    /// Where a finished transfer was told to look instead; usually empty.
    [[nodiscard]] std::string RedirectUrl() const;
    /// Of a finished transfer. Only a success keeps the file.
    [[nodiscard]] HttpResponse TakeResponse();

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

    void Configure(const Settings& settings);
    void AddHeader(const std::string& line);
    [[nodiscard]] bool Store(std::string_view bytes);
    [[nodiscard]] bool IsTooLong() const;
    [[nodiscard]] std::string FailureText() const;

    CURLM* _multi;
    HttpRequest _request;
    std::filesystem::path _path;
    std::ofstream _file;
    std::string _body;
    std::int64_t _received = 0;
    std::optional<CURLcode> _result;
    bool _keepsFile = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Noruk::Engine
