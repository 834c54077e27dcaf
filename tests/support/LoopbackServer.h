#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Noruk::Testing {

/// Answers each path on 127.0.0.1 with prepared bytes, however wrong they are, and then hangs up. A path without an
/// answer, or whose answer ends in `Stall`, is left waiting.
class LoopbackServer {
public:
    static constexpr char Stall = '\x7F';

    explicit LoopbackServer(std::map<std::string, std::string> answers);
    ~LoopbackServer();

    [[nodiscard]] static std::string Answer(int status, const std::string& body, const std::string& headers = {});

    [[nodiscard]] std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;
    /// Each as it came, whole.
    [[nodiscard]] std::vector<std::string> Requests() const;

private:
    void Serve();

    std::map<std::string, std::string> _answers;
    std::intptr_t _listener = 0;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace Noruk::Testing
