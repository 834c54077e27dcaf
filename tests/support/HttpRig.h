#pragma once

#include "engine/http/CurlHttp.h"

namespace Noruk::Testing {

/// The real client, driven as a host drives it.
struct HttpRig {
    explicit HttpRig(std::filesystem::path trusted = {}) : Client(Tasks, std::move(trusted)) {}

    void Step() {
        Client.Wait(0.05);
        Tasks.Pump();
    }

    Engine::HttpResponse Finish(Engine::Task<Engine::HttpResponse> task) {
        while (task.IsRunning()) {
            Step();
        }
        return task.Take();
    }

    Engine::HttpResponse Send(Engine::HttpRequest request) { return Finish(Client.Send(std::move(request))); }

    Engine::ManualClock Time;
    Engine::Scheduler Tasks{Time};
    Engine::CurlHttp Client;
};

} // namespace Noruk::Testing
