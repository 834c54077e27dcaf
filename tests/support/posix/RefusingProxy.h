#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Noruk::Testing {

/// Passes connections on 127.0.0.1 through to a port of the same address, as a reverse proxy does, until a request
/// for an armed operation comes: that request is dropped, every open connection is cut, and new ones are reset at once
/// for a while, after which it passes everything on again.
class RefusingProxy {
public:
    /// Throws when it cannot listen.
    explicit RefusingProxy(std::uint16_t target);
    RefusingProxy(const RefusingProxy&) = delete;
    RefusingProxy& operator=(const RefusingProxy&) = delete;
    ~RefusingProxy();

    [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// The next request for this operation, such as "cloud/save", begins the refusal.
    void RefuseFrom(const std::string& operation, std::chrono::milliseconds refusal);
    /// Whether a refusal has begun and ended.
    [[nodiscard]] bool HasRefused() const;

private:
    void Serve();
    void Pass(int client);
    /// Whether this request is the armed one, which then begins the refusal.
    bool Refuses(const char* data, std::size_t size);
    void Listen();

    std::uint16_t _target;
    std::uint16_t _port = 0;
    int _listener = -1;
    mutable std::mutex _mutex;
    std::string _armed;
    std::chrono::milliseconds _refusal{0};
    std::chrono::steady_clock::time_point _refusingUntil;
    std::vector<int> _open;
    bool _began = false;
    std::atomic<bool> _stopping = false;
    std::vector<std::thread> _connections;
    std::thread _thread;
};

} // namespace Noruk::Testing
