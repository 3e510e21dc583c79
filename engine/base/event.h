#pragma once

// Handlers and events. A handler with an owner goes quiet when the owner dies, so give one to anything that captures
// `this`:  `event += {this, &Lamp::OnTap}`,  `event -= {this, &Lamp::OnTap}`,  `event += {this, [this] { ... }}`.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

namespace detail {

/// What makes two handlers the same: their owner and their method or function. A lambda equals only its own copies.
struct HandlerIdentity {
    Ref<const Object> owner;
    std::array<char, 2 * sizeof(void*)> code{};

    template <class Pointer>
    void SetCode(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof code);
        std::memcpy(code.data(), &pointer, sizeof pointer);
    }
    bool SameCodeAs(const HandlerIdentity& other) const;
};

}  // namespace detail

/// Something to call later. Calling an empty one, or one whose owner is gone, does nothing.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// A plain function, or a lambda that captures nothing that can die.
    template <class Function>
    requires(!std::is_same_v<Function, Action> && std::is_invocable_v<Function&, Args...>) Action(Function function)
        : _target(std::make_shared<Target>()) {
        if constexpr (std::is_pointer_v<Function>) _target->SetCode(function);
        _target->call = std::move(function);
    }

    /// A method of `owner`, or a lambda that lives no longer than it. Either may ignore the arguments altogether.
    template <class Owner, class Function>
    Action(Owner* owner, Function function) : _target(std::make_shared<Target>()) {
        _target->owner = AsObject(owner);
        if (!_target->owner) ThrowDeadRef(typeid(Owner*), false);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _target->SetCode(function);
            _target->call = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(std::forward<Args>(args)...);
                } else {
                    (owner->*function)();
                }
            };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            _target->call = std::move(function);
        } else {
            _target->call = [function = std::move(function)](Args...) mutable { function(); };
        }
    }
    template <class Owner, class Function>
    Action(const Ref<Owner>& owner, Function function) : Action(&*owner, std::move(function)) {}

    void operator()(Args... args) const {
        if (!*this) return;
        const auto keptWhileRunning = _target;
        keptWhileRunning->call(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _target && (!_target->owner.WasSet() || _target->owner); }
    bool operator==(const Action& other) const {
        return _target == other._target || (_target && other._target && _target->SameCodeAs(*other._target));
    }
    const Object* GetOwner() const { return _target ? _target->owner.Get() : nullptr; }

private:
    struct Target : detail::HandlerIdentity {
        std::function<void(Args...)> call;
    };
    std::shared_ptr<Target> _target;
};

using Callback = Action<>;

/// A list of handlers, called in the order added. A raise goes over the list as it stood when the raise began, so
/// handlers may add, remove, raise again or destroy the event. A handler that throws is a fault; the rest still run.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    /// The same handler may be added twice, and is then called twice.
    void Add(Handler handler) {
        if (handler) Edit().push_back(std::move(handler));
    }
    /// Removes the last handler equal to this one, if there is any.
    void Remove(const Handler& handler) {
        if (!Contains(handler)) return;
        auto& handlers = Edit();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }
    void RemoveAllOf(const Object* owner) {
        std::erase_if(Edit(), [owner](const Handler& handler) { return handler.GetOwner() == owner; });
    }
    void Clear() { _handlers.reset(); }
    void operator+=(Handler handler) { Add(std::move(handler)); }
    void operator-=(const Handler& handler) { Remove(handler); }

    bool Contains(const Handler& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }
    int Count() const {
        int count = 0;
        if (_handlers) {
            for (const Handler& handler : *_handlers) count += handler ? 1 : 0;
        }
        return count;
    }
    bool IsEmpty() const { return Count() == 0; }
    /// A copy, for an owner that raises the event in its own way.
    std::vector<Handler> Handlers() const { return _handlers ? *_handlers : std::vector<Handler>(); }

    void Invoke(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            try {
                handler(args...);
            } catch (...) {
                Log::CurrentException(handler.GetOwner(), "an event handler");
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace engine
