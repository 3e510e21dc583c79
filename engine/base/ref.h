#pragma once

// Checked weak handles. Anything that derives from Object can be held by a Ref, which tests false once the object is
// gone and throws when used then. Never keep a raw pointer to an Object across frames. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// The name of a class as content and logs spell it: "Zelvaro.Finger", and "Camera" for the engine's own.
std::string TypeName(const std::type_info& type);

/// Identifies one object for ever: a slot is reused, but never with the same generation.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    std::uint64_t Key() const { return std::uint64_t{slot} << 32 | generation; }
    bool operator==(const Lifetime&) const = default;

    static std::uint32_t* generations;
};

/// Base of everything that a Ref can hold or that can own an event handler. A copy is another object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Lifetime GetLifetime() const { return _lifetime; }
    std::string ClassName() const { return TypeName(typeid(*this)); }
    /// How a fault names this object.
    virtual std::string DebugName() const { return ClassName(); }

protected:
    /// Makes every Ref to this object test false, ahead of its memory being freed.
    void EndLifetime();

private:
    Lifetime _lifetime;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

/// The Object behind a pointer, which may be to an interface that an Object implements.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Object*>(pointer);
    }
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer) {
        if (const Object* object = AsObject(pointer)) {
            _pointer = pointer;
            _lifetime = object->GetLifetime();
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _pointer(other.Get()), _lifetime(other.GetLifetime()) {}

    /// The object, or null when there is none or it is gone.
    T* Get() const { return _lifetime.IsAlive() ? _pointer : nullptr; }
    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowDeadRef(typeid(T*), WasSet());
        return _pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// Tells a destroyed object from none at all.
    bool WasSet() const { return _lifetime.generation != 0; }
    Lifetime GetLifetime() const { return _lifetime; }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Refs compare by identity, which outlives the object; only `== nullptr` asks whether it is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifetime == other.GetLifetime();
    }
    template <class U>
    bool operator==(const U* other) const {
        return *this == Ref<const U>(other);
    }
    bool operator==(std::nullptr_t) const { return !_lifetime.IsAlive(); }

private:
    T* _pointer = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.GetLifetime().Key(); }
};
