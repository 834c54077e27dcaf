#include "services/RequestSlot.h"

#include "engine/Failure.h"

namespace Noruk::Game {

namespace {

Engine::Task<> Logged(Engine::Task<> request) {
    try {
        co_await std::move(request);
    } catch (...) {
        Engine::LogCurrentException("온라인 요청");
    }
}

} // namespace

void RequestSlot::Start(Engine::Task<> request) {
    assert(!IsBusy());
    _request = Logged(std::move(request));
}

} // namespace Noruk::Game
