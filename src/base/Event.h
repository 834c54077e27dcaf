#pragma once

#include <cstddef>
#include <functional>
#include <list>

namespace Noruk::Base {

/// Something that happens, and the handlers to call when it does, in the order of subscribing. A subscription lasts
/// as long as the event, so whatever a handler uses must live as long as the event can be raised. A handler may raise
/// the event again, or subscribe another, which is first called the next time.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Handler handler) { _handlers.push_back(std::move(handler)); }

    void Raise(Arguments... arguments) const {
        auto handler = _handlers.begin();
        for (std::size_t left = _handlers.size(); left > 0; --left, ++handler) {
            (*handler)(arguments...);
        }
    }

private:
    std::list<Handler> _handlers;
};

} // namespace Noruk::Base
