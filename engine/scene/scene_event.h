#pragma once

// An event that content can wire to methods of other components:
//     onClick: [{to: Clock, call: Timer.AddTime, args: [5]}, {to: Panel, call: SetActive, args: [false]}]

#include <any>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace engine {

class WiredCalls {
public:
    struct Call {
        /// A component, or a scene object for `SetActive`.
        Ref<Object> target;
        std::string method;
        /// When content gives none, the method gets as many of the event's own as it takes.
        std::vector<std::any> arguments;
    };

    void Invoke(std::span<const std::any> raised) const;

    std::vector<Call> calls;
};

/// The wired calls come first, then the handlers that code added. Clear() leaves the wired ones alone.
template <class... Args>
class SceneEvent : private Event<Args...> {
    using Base = Event<Args...>;

public:
    using Base::Add, Base::Remove, Base::RemoveAllOf, Base::Clear, Base::Contains, Base::Count;
    using Base::operator+=, Base::operator-=;

    void Invoke(Args... args) const {
        const Base handlers = *this;
        if (!_wired.calls.empty()) _wired.Invoke(std::array<std::any, sizeof...(Args)>{std::any(args)...});
        handlers.Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    WiredCalls& Wired() { return _wired; }
    const WiredCalls& Wired() const { return _wired; }

private:
    WiredCalls _wired;
};

}  // namespace engine
