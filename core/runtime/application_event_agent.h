/*
 * Gives static code a way to hear application events without owning a component. The engine calls
 * the agent, and the agent raises the private static events to which the public constants refer.
 */
#pragma once

#include "core/runtime/agent.h"
#include "core/runtime/safe_event.h"

/// Application pause, focus and quit as static events: `ApplicationEventAgent::OnPause += handler`.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    /// Subscribing brings the agent into being; unsubscribing does not.
    template <class... Args>
    struct Subscription {
        void operator+=(engine::Action<Args...> handler) const {
            // The event would keep the handler without an agent, but then no engine callback would
            // arrive to raise it.
            CheckAgent();
            event += std::move(handler);
        }
        void operator-=(const engine::Action<Args...>& handler) const { event -= handler; }
        // Being a reference, it lets a const Subscription still change the event.
        SafeEvent<Args...>& event;
    };

    static const Subscription<bool> OnPause;
    static const Subscription<bool> OnFocus;
    static const Subscription<> OnQuit;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static inline SafeEvent<bool> applicationPause;
    static inline SafeEvent<bool> applicationFocus;
    static inline SafeEvent<> applicationQuit;
};
