#include "server/BackendThread.h"

#include <chrono>
#include <utility>

namespace Noruk::Server {

BackendThread::BackendThread(Backend::Options options) {
    options.Wake = [this] { Wake(); };
    _service.emplace(options);
    _thread = std::thread(&BackendThread::Run, this);
}

void BackendThread::Submit(Backend::Request request, Backend::Reply reply) {
    const std::scoped_lock lock(_mutex);
    if (!_stopping) {
        _queue.emplace_back(std::move(request), std::move(reply));
        _changed.notify_one();
    }
}

void BackendThread::Stop() {
    if (!_thread.joinable()) {
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        _changed.notify_one();
    }
    _thread.join();
    _service.reset();
}

void BackendThread::Run() {
    for (bool last = false; !last;) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, std::chrono::seconds(1), [this] { return !_queue.empty() || _woken || _stopping; });
        const auto requests = std::exchange(_queue, {});
        _woken = false;
        last = _stopping;
        lock.unlock();

        for (const auto& [request, reply] : requests) {
            _service->Handle(request, reply);
        }
        _service->EndLongPolls();
        _service->Flush();
    }
}

void BackendThread::Wake() {
    const std::scoped_lock lock(_mutex);
    _woken = true;
    _changed.notify_one();
}

} // namespace Noruk::Server
