/*
 * Holds the parts of handlers and events that need no argument types: counted sharing of targets,
 * comparison, and the list of handlers. Copies of an event share one list until one of them is
 * edited. `Raise` holds a share as well, which makes `Edit` work on a copy and leaves the running
 * loop undisturbed.
 */
#include "engine/base/event.h"

#include <cstring>
#include <utility>

namespace engine::detail {

// Starts at 1 for the `AnyAction` that takes the raw pointer, as that constructor does not count
// itself.
Target::Target() : users(1) {}

Target::~Target() = default;

void Target::SetOwner(const Object* object) {
    owner = object;
    if (!owner) ThrowDeadRef(typeid(Object*), object != nullptr);
}

void Target::SetCode(const void* pointerBytes, std::size_t size) {
    std::memcpy(code, pointerBytes, std::min(size, sizeof code));
}

AnyAction::AnyAction(const AnyAction& other) noexcept : _target(other._target) {
    if (_target) ++_target->users;
}

AnyAction::AnyAction(AnyAction&& other) noexcept : _target(std::exchange(other._target, nullptr)) {}

// The parameter is already a copy or a moved value; after the swap it releases the old target,
// which also makes self-assignment work.
AnyAction& AnyAction::operator=(AnyAction other) noexcept {
    std::swap(_target, other._target);
    return *this;
}

AnyAction::~AnyAction() {
    if (_target && --_target->users == 0) delete _target;
}

bool AnyAction::IsLive() const {
    return _target && (!_target->owner.WasSet() || _target->owner);
}

bool AnyAction::SameAs(const AnyAction& other) const {
    // Copies of one handler share a target, so even a lambda equals its own copies. Two lambdas
    // made separately never match, as their code is all zero.
    if (_target == other._target || !_target || !other._target) return _target == other._target;
    const bool isLambda = std::ranges::all_of(_target->code, [](char byte) { return byte == 0; });
    return !isLambda && _target->owner == other._target->owner &&
           std::ranges::equal(_target->code, other._target->code);
}

const Object* AnyAction::GetOwner() const {
    return _target ? _target->owner.Get() : nullptr;
}

AnyEvent::AnyEvent(const AnyEvent&) = default;
AnyEvent& AnyEvent::operator=(const AnyEvent&) = default;
AnyEvent::~AnyEvent() = default;

void AnyEvent::AddAny(const AnyAction& handler) {
    if (handler.IsLive()) Edit().push_back(handler);
}

void AnyEvent::RemoveAny(const AnyAction& handler) {
    if (!ContainsAny(handler)) return;
    auto& handlers = Edit();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                   [&](const AnyAction& listed) { return listed.SameAs(handler); });
    // `Edit` drops dead handlers, so the match seen above may be gone by now. Removing A from A,
    // B, A leaves A, B.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void AnyEvent::RemoveAllOf(const Object* owner) {
    std::erase_if(Edit(), [owner](const AnyAction& handler) { return handler.GetOwner() == owner; });
}

void AnyEvent::Clear() {
    _handlers.reset();
}

bool AnyEvent::ContainsAny(const AnyAction& handler) const {
    return _handlers &&
           std::ranges::any_of(*_handlers, [&](const AnyAction& listed) { return listed.SameAs(handler); });
}

int AnyEvent::Count() const {
    return _handlers ? static_cast<int>(std::ranges::count_if(*_handlers, &AnyAction::IsLive)) : 0;
}

void AnyEvent::Raise(void (*call)(Target*, void*), void* arguments) const {
    const auto snapshot = _handlers;
    if (!snapshot) return;
    for (const AnyAction& handler : *snapshot) {
        try {
            // Checked just before each call, since an earlier handler may have destroyed this
            // one's owner. One merely removed during the raise still runs.
            if (handler.IsLive()) call(handler.Get(), arguments);
        } catch (...) {
            Log::CurrentException(handler.GetOwner(), "an event handler");
        }
    }
}

// A raise under way shares the list, and must keep it as it was.
std::vector<AnyAction>& AnyEvent::Edit() {
    if (!_handlers) {
        _handlers = std::make_shared<std::vector<AnyAction>>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<std::vector<AnyAction>>(*_handlers);
    }
    std::erase_if(*_handlers, [](const AnyAction& handler) { return !handler.IsLive(); });
    return *_handlers;
}

}  // namespace engine::detail
