#pragma once

// Handlers and events. A handler with an owner goes quiet when the owner dies, so give one to anything that captures
// `this`:  `event += {this, &Lamp::OnTap}`,  `event -= {this, &Lamp::OnTap}`,  `event += {this, [this] { ... }}`.

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

// Nearly every file makes handlers, so all that does not depend on their types is compiled once, in event.cpp.
namespace detail {

/// What a handler calls, shared by its copies.
struct Target {
    Target();
    virtual ~Target();
    void SetOwner(const Object* object);
    /// The method or function, which makes two handlers of one owner the same. A lambda has none.
    void SetCode(const void* pointerBytes, std::size_t size);

    std::atomic<int> users;
    Ref<const Object> owner;
    char code[2 * sizeof(void*)] = {};
};

class AnyAction {
public:
    explicit AnyAction(Target* target = nullptr) noexcept : _target(target) {}
    AnyAction(const AnyAction& other) noexcept;
    AnyAction(AnyAction&& other) noexcept;
    AnyAction& operator=(AnyAction other) noexcept;
    ~AnyAction();

    bool IsLive() const;
    bool SameAs(const AnyAction& other) const;
    const Object* GetOwner() const;
    Target* Get() const { return _target; }

private:
    Target* _target;
};

class AnyEvent {
public:
    AnyEvent() = default;
    AnyEvent(const AnyEvent&);
    AnyEvent& operator=(const AnyEvent&);
    ~AnyEvent();

    void RemoveAllOf(const Object* owner);
    void Clear();
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    void AddAny(const AnyAction& handler);
    void RemoveAny(const AnyAction& handler);
    bool ContainsAny(const AnyAction& handler) const;
    void Raise(void (*call)(Target*, void* arguments), void* arguments) const;

private:
    std::vector<AnyAction>& Edit();

    std::shared_ptr<std::vector<AnyAction>> _handlers;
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
        : _any(new FunctionTarget<Function>(static_cast<Function&&>(function))) {
        if constexpr (std::is_pointer_v<Function>) _any.Get()->SetCode(&function, sizeof function);
    }

    /// A method of `owner`, or a lambda that lives no longer than it. Either may ignore the arguments altogether.
    template <class Owner, class Function>
    Action(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _any = detail::AnyAction(new MethodTarget<Owner, Function>(owner, function));
            _any.Get()->SetCode(&function, sizeof function);
        } else {
            _any = detail::AnyAction(new FunctionTarget<Function>(static_cast<Function&&>(function)));
        }
        _any.Get()->SetOwner(AsObject(owner));
    }
    template <class Owner, class Function>
    Action(const Ref<Owner>& owner, Function function) : Action(&*owner, static_cast<Function&&>(function)) {}

    void operator()(Args... args) const {
        const detail::AnyAction keptWhileRunning = _any;
        if (keptWhileRunning.IsLive())
            static_cast<Callable*>(keptWhileRunning.Get())->Call(static_cast<Args&&>(args)...);
    }

    explicit operator bool() const { return _any.IsLive(); }
    bool operator==(const Action& other) const { return _any.SameAs(other._any); }
    const Object* GetOwner() const { return _any.GetOwner(); }

private:
    template <class...>
    friend class Event;

    struct Callable : detail::Target {
        virtual void Call(Args... args) = 0;
    };
    template <class Function>
    struct FunctionTarget final : Callable {
        explicit FunctionTarget(Function&& what) : function(static_cast<Function&&>(what)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (requires { function(static_cast<Args&&>(args)...); }) {
                function(static_cast<Args&&>(args)...);
            } else {
                function();
            }
        }
        Function function;
    };
    template <class Owner, class Method>
    struct MethodTarget final : Callable {
        MethodTarget(Owner* whose, Method what) : self(whose), method(what) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (requires { (self->*method)(static_cast<Args&&>(args)...); }) {
                (self->*method)(static_cast<Args&&>(args)...);
            } else {
                (self->*method)();
            }
        }
        Owner* self;
        Method method;
    };

    detail::AnyAction _any;
};

using Callback = Action<>;

/// A list of handlers, called in the order added. A raise goes over the list as it stood when the raise began, so
/// handlers may add, remove, raise again or destroy the event. A handler that throws is a fault; the rest still run.
template <class... Args>
class Event : public detail::AnyEvent {
public:
    using Handler = Action<Args...>;

    /// The same handler may be added twice, and is then called twice.
    void Add(const Handler& handler) { AddAny(handler._any); }
    /// Removes the last handler equal to this one, if there is any.
    void Remove(const Handler& handler) { RemoveAny(handler._any); }
    void operator+=(const Handler& handler) { AddAny(handler._any); }
    void operator-=(const Handler& handler) { RemoveAny(handler._any); }
    bool Contains(const Handler& handler) const { return ContainsAny(handler._any); }

    void Invoke(Args... args) const {
        auto call = [&](detail::Target* target) { static_cast<typename Handler::Callable*>(target)->Call(args...); };
        Raise([](detail::Target* target, void* bound) { (*static_cast<decltype(call)*>(bound))(target); }, &call);
    }
    void operator()(Args... args) const { Invoke(args...); }
    /// As `Invoke`, but a handler's `std::exception` goes to `failed`, for the raiser to log as its own.
    template <class Failed>
    void InvokeCatching(Failed&& failed, Args... args) const {
        auto call = [&](detail::Target* target) {
            try {
                static_cast<typename Handler::Callable*>(target)->Call(args...);
            } catch (const std::exception& error) {
                failed(error);
            }
        };
        Raise([](detail::Target* target, void* bound) { (*static_cast<decltype(call)*>(bound))(target); }, &call);
    }
};

}  // namespace engine
