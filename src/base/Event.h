#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Noruk::Base {

namespace Detail {

/// What an event shares with the handle of one of its subscriptions.
struct Link {
    bool Linked = true;
};

} // namespace Detail

/// Ends its subscription when it goes, or at `End`. It may outlive its event, which then has nothing left to end; an
/// empty one, such as one moved from, ends nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            _link = std::move(other._link);
        }
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (const std::shared_ptr<Detail::Link> link = _link.lock()) {
            link->Linked = false;
        }
        _link.reset();
    }

private:
    template <class...>
    friend class Event;

    explicit Subscription(std::weak_ptr<Detail::Link> link) : _link(std::move(link)) {}

    std::weak_ptr<Detail::Link> _link;
};

/// Subscriptions that end together, when their owner goes. Its owner declares it last, so that they end before
/// anything that their handlers use.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription) {
        _all.push_back(std::move(subscription));
        return *this;
    }

private:
    std::vector<Subscription> _all;
};

/// Something that happens, and the handlers to call when it does, in the order of subscribing. A handler is called
/// until the handle that `Subscribe` returns goes, so whatever it uses need live only as long as that handle.
///
/// A handler may raise the event again, subscribe another, which is first called the next time, or end any
/// subscription, which is not called again, not even later in the same raise.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        if (_raising == 0) {
            std::erase_if(_slots, [](const std::shared_ptr<Slot>& slot) { return !slot->Linked; });
        }
        auto slot = std::make_shared<Slot>(std::move(handler));
        Subscription subscription{std::weak_ptr<Detail::Link>(slot)};
        _slots.push_back(std::move(slot));
        return subscription;
    }

    void Raise(Arguments... arguments) const {
        const Raising raising(_raising);
        // A handler that subscribes may move the pointers, but never the slots, which the list keeps alive meanwhile.
        for (std::size_t i = 0, count = _slots.size(); i < count; ++i) {
            const Slot& slot = *_slots[i];
            if (slot.Linked) {
                slot.Call(arguments...);
            }
        }
    }

private:
    struct Slot : Detail::Link {
        explicit Slot(Handler call) : Call(std::move(call)) {}
        Handler Call;
    };

    /// Keeps ended slots in place while a raise walks the list.
    struct Raising {
        explicit Raising(int& depth) : Depth(++depth) {}
        ~Raising() { --Depth; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        int& Depth;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
    mutable int _raising = 0;
};

} // namespace Noruk::Base
