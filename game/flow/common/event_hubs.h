#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/event.h"

/// Publish and subscribe by payload type, between components that do not know each other:
///     EventBus::AddListener<Landed>(this, &Cat::OnLanded);    EventBus::Invoke(Landed{...});
/// A listener has one handler for each type, and goes quiet when it dies. A raise calls the handlers that were there
/// when it began, in the order they came; what one of them throws goes to the raiser.
template <class Hub>
class EventHub {
public:
    template <class T>
    using EventHandler = engine::Action<const T&>;

    /// `action` is a method of the listener or a lambda; either may leave the payload out.
    template <class T, class Listener, class Function>
    static void AddListener(Listener* listener, Function action) {
        EventContainer<T>& container = ContainerOf<T>();
        if (!container.HasDuplicates(listener)) container.AddToEvent(EventHandler<T>(listener, std::move(action)));
    }
    template <class T>
    static void RemoveListener(const engine::Object* listener) {
        ContainerOf<T>().RemoveFromEvent(listener);
    }
    template <class T>
    static void Invoke(const T& payload = {}) {
        ContainerOf<T>().Invoke(payload);
    }

private:
    template <class T>
    class EventContainer {
    public:
        bool HasDuplicates(const engine::Object* listener) const {
            return std::ranges::count(*_handlers, listener, &EventHandler<T>::GetOwner) > 0;
        }
        void AddToEvent(EventHandler<T> handler) { Renew().push_back(std::move(handler)); }
        void RemoveFromEvent(const engine::Object* listener) {
            std::erase_if(Renew(), [listener](const auto& handler) { return handler.GetOwner() == listener; });
        }
        void Invoke(const T& payload) const {
            const auto snapshot = _handlers;
            for (const auto& handler : *snapshot) handler(payload);
        }

    private:
        using Handlers = std::vector<EventHandler<T>>;

        /// A running raise keeps the old list.
        Handlers& Renew() {
            _handlers = std::make_shared<Handlers>(*_handlers);
            std::erase_if(*_handlers, [](const auto& handler) { return !handler; });
            return *_handlers;
        }

        std::shared_ptr<Handlers> _handlers = std::make_shared<Handlers>();
    };

    template <class T>
    static EventContainer<T>& ContainerOf() {
        static EventContainer<T> container;
        return container;
    }
};

/// The hub of the mission mini-games; its payloads are in `EventsContainer`.
class EventAggregator : public EventHub<EventAggregator> {};

/// The hub of the furniture editor and the house tutorial.
class EventBus : public EventHub<EventBus> {};
