#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/runtime/debug.h"
#include "engine/base/event.h"

/// The core's event. Unlike engine::Event it holds a handler only once, drops one that throws, and walks the live
/// list, so a handler added during a raise may still be called by it.
template <class... Args>
class SafeEvent {
public:
    using Handler = engine::Action<Args...>;

    SafeEvent() = default;
    SafeEvent(Handler handler) { *this += std::move(handler); }
    SafeEvent(const SafeEvent&) = delete;
    SafeEvent& operator=(const SafeEvent&) = delete;

    void operator+=(Handler handler) {
        std::erase_if(*invocationList, [](const Entry& entry) { return !entry.handler; });
        const auto same = [&](const Entry& entry) { return entry.handler == handler; };
        if (handler && std::ranges::none_of(*invocationList, same))
            invocationList->push_back({++_lastNumber, std::move(handler)});
    }
    void operator-=(const Handler& handler) {
        std::erase_if(*invocationList, [&](const Entry& entry) { return entry.handler == handler; });
    }
    void Clear() { invocationList->clear(); }

    int Count() const { return static_cast<int>(GetInvocationList().size()); }
    explicit operator bool() const { return Count() > 0; }
    std::vector<Handler> GetInvocationList() const {
        std::vector<Handler> handlers;
        for (const Entry& entry : *invocationList) {
            if (entry.handler) handlers.push_back(entry.handler);
        }
        return handlers;
    }
    std::vector<Handler> CopyToList() const { return GetInvocationList(); }

    void Invoke(Args... args) { Walk(invocationList, args...); }
    /// Handlers added meanwhile stay for the next raise.
    void InvokeAndClear(Args... args) { Walk(std::exchange(invocationList, std::make_shared<List>()), args...); }

private:
    struct Entry {
        /// Rises along the list, and so keeps the walk's place while handlers come and go.
        std::uint64_t number;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Holds the list itself, since a handler may destroy the event's owner.
    static void Walk(std::shared_ptr<List> list, Args&... args) {
        for (std::uint64_t next = 1; next != 0;) {
            const auto current = std::ranges::find_if(*list, [&](const Entry& entry) { return entry.number >= next; });
            if (current == list->end()) return;
            const Entry running = *current;
            next = current + 1 == list->end() ? 0 : current[1].number;
            if (!CatchedException::Guard("SafeEvent", [&] { running.handler(args...); })) {
                std::erase_if(*list, [&](const Entry& entry) { return entry.number == running.number; });
            }
        }
    }

    std::shared_ptr<List> invocationList = std::make_shared<List>();
    std::uint64_t _lastNumber = 0;
};
