#include "engine/http/Transfer.h"

#include "base/Math.h"
#include "os/Path.h"

namespace Noruk::Engine {

Transfer::Transfer(CURLM* multi, HttpRequest request, const Settings& settings)
    : _multi(multi), _request(std::move(request)), _path(settings.File) {
    if (!_path.empty()) {
        _file.open(_path, std::ios::binary);
    }
    if (_file.fail()) {
        _keepsFile = true; // whatever is in the way is not ours to remove
        _result = CURLE_WRITE_ERROR;
    } else if (!_easy) {
        _result = CURLE_FAILED_INIT;
    } else {
        Configure(settings);
        if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) {
            _result = CURLE_FAILED_INIT;
        }
    }
}

Transfer::~Transfer() {
    curl_multi_remove_handle(_multi, _easy.get());
    if (!_path.empty() && !_keepsFile) {
        _file.close();
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
}

void Transfer::Configure(const Settings& settings) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, _request.Url.c_str());
    set(CURLOPT_USERAGENT, "Noruk");
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    // 0 would mean no limit at all.
    set(CURLOPT_TIMEOUT_MS, long{std::max(1, Base::RoundUp<int>(_request.TimeoutSeconds * 1000))});
    // An answer that says at its start that it is too long is refused before its body comes.
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{_request.MaxBytes});
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that is still under way.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (settings.BypassesProxy) {
        set(CURLOPT_PROXY, "");
    }
    if (!settings.TrustedCertificates.empty()) {
        set(CURLOPT_CAINFO, Os::ToText(settings.TrustedCertificates).c_str());
    }
    if (_request.Body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
        set(CURLOPT_POSTFIELDS, _request.Body->data());
        AddHeader("Expect:"); // send the body at once, without asking first
    }
    for (const auto& [name, value] : _request.Headers) {
        AddHeader(std::string(name).append(": ").append(value));
    }
    set(CURLOPT_HTTPHEADER, _headers.get());
}

void Transfer::AddHeader(const std::string& line) {
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
}

std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->Store({bytes, size * count}) ? size * count : 0;
}

bool Transfer::Store(std::string_view bytes) {
    _received += std::ssize(bytes);
    if (_received > _request.MaxBytes) {
        return false;
    }
    if (_path.empty()) {
        _body += bytes;
        return true;
    }
    return _file.write(bytes.data(), std::ssize(bytes)).good();
}

void Transfer::Deliver(const CURLMsg& message) {
    void* self = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &self);
    static_cast<Transfer*>(self)->_result = message.data.result;
}

std::string Transfer::RedirectUrl() const {
    const char* url = nullptr;
    if (_result == CURLE_OK) {
        curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &url);
    }
    return url ? url : "";
}

HttpResponse Transfer::TakeResponse() {
    if (_file.is_open()) {
        _file.close();
    }
    if (_result != CURLE_OK || _file.fail()) {
        return {.Error = FailureText(), .TimedOut = _result == CURLE_OPERATION_TIMEDOUT, .TooLong = IsTooLong()};
    }
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response = HttpResponse::Answered(static_cast<int>(status), std::move(_body));
    _keepsFile = response.Succeeded();
    return response;
}

bool Transfer::IsTooLong() const {
    return _received > _request.MaxBytes || _result == CURLE_FILESIZE_EXCEEDED;
}

std::string Transfer::FailureText() const {
    if (IsTooLong()) {
        return "The answer is too long";
    }
    return curl_easy_strerror(_file.fail() ? CURLE_WRITE_ERROR : _result.value_or(CURLE_FAILED_INIT));
}

} // namespace Noruk::Engine
