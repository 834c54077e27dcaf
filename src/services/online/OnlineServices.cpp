#include "services/online/OnlineServices.h"

#include "core/Protocol.h"
#include "services/online/OnlineSession.h"

namespace Noruk::Game {

OnlineServices::OnlineServices(Engine::Scheduler& scheduler, Transport& transport, SignInStore& store)
    : _session(std::make_unique<OnlineSession>(scheduler, transport)),
      _authentication(*_session, store),
      _cloud(*_session, _authentication),
      _functions(*_session),
      _boards(*_session),
      _chat(*_session) {}

OnlineServices::~OnlineServices() = default;

Engine::Task<> OnlineServices::Initialize() {
    const Json arguments;
    const Json answer = co_await _session->CallWithoutPlayer("hello", arguments);
    if (Field<int>(answer, "protocol") != Core::Protocol::Version) {
        throw ServiceError("bad_answer", "the back end speaks another version of the protocol");
    }
    _initialized = true;
}

} // namespace Noruk::Game
