#pragma once

#include "backend/Service.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Noruk::Server {

/// The back end on a thread of its own, so that the network is served while it waits for the disk. The requests that
/// arrive during one commit all share the next.
class BackendThread {
public:
    /// Throws when the back end cannot be opened.
    explicit BackendThread(Backend::Options options);
    ~BackendThread() { Stop(); }

    /// From any thread; `reply` is called on the back end's.
    void Submit(Backend::Request request, Backend::Reply reply);

    /// Answers what has been submitted, lets go of the calls that are still waiting, and closes the database.
    void Stop();

private:
    void Run();
    void Wake();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::pair<Backend::Request, Backend::Reply>> _queue;
    bool _woken = false;
    bool _stopping = false;
    std::optional<Backend::Service> _service;
    std::thread _thread;
};

} // namespace Noruk::Server
