#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace haldrim {

// What listen() gives, by which a listener stops listening.
using ListenerTicket = std::uint64_t;

// Those told of one kind of event, in the order they began to listen, so
// that no one who wants to hear of it has to take another's place. Each
// stays until it is forgotten by the ticket listen() gave it; none may begin
// or stop listening while they are told.
template <typename... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    ListenerTicket listen(Listener listener) {
        m_listeners.emplace_back(++m_lastTicket, std::move(listener));
        return m_lastTicket;
    }

    void forget(ListenerTicket ticket) {
        std::erase_if(m_listeners, [ticket](const auto& entry) { return entry.first == ticket; });
    }

    void tell(const Args&... args) const {
        for (const auto& entry : m_listeners) {
            entry.second(args...);
        }
    }

private:
    std::vector<std::pair<ListenerTicket, Listener>> m_listeners;
    ListenerTicket m_lastTicket = 0;
};

}  // namespace haldrim
