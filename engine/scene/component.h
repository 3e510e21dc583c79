#pragma once

// A piece of behaviour on a scene object. Put ENGINE_COMPONENT(Class) in its .cpp, outside any namespace, so that
// content can name it. The constructor must not touch the scene: that is what Awake is for.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/registration.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;
class Component;
class Fields;
class SceneObject;

/// Whether a search takes in objects that are switched off.
enum class Inactive { Skip, Include };

struct ComponentClass {
    const std::type_info* type;
    Component* (*create)();
    bool hasFixedUpdate, hasUpdate, hasLateUpdate;
    /// Overrides OnTriggerStay: only these are told, every step, of overlaps that go on.
    bool hasTriggerStay;
    /// The class's `static bool HearsStaysOf(const SceneObject& other)`, for a stay hook that does nothing unless the
    /// other collider's object passes it: only those stays are then told. Null when it hears them all. The answer may
    /// change only with the other object's components. A class that overrides the stay hook again must declare its own.
    bool (*hearsStaysOf)(const SceneObject&);

    static void Register(const ComponentClass& componentClass);
    /// By its full dotted name, or by its last name while that is unique. Null when unknown.
    static const ComponentClass* Find(std::string_view name);
};

class Component : public virtual Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists what content may set. An override calls its base class's Describe first.
    virtual void Describe(Fields&) {}

    /// The fields have been read or copied, references included. Runs on inactive objects and in templates too,
    /// parents first, so it may only derive this component's own state.
    virtual void OnLoaded() {}
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and before the tweens of the frame that enabled it.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Whatever dies with it can still be reached.
    virtual void OnDestroy() {}

    /// This object, or one above it, has been given another parent.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    virtual void OnTriggerEnter(Collider&) {}
    /// Each step while the overlap goes on, while HearsStays; see ComponentClass::hearsStaysOf for telling only some.
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Components with a lower number wake and update earlier.
    virtual int ExecutionOrder() const { return 0; }

    /// The scene object that this sits on, which also holds the transform.
    Ref<SceneObject> Owner() const { return _owner; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active all the way up.
    bool IsActiveAndEnabled() const { return _running; }
    bool HasWoken() const { return _woken; }

    // Short cuts to the owner; the searches are defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    /// Runs the first step at once. The routine ends when the object is switched off or this component destroyed,
    /// but not when it is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls after `seconds` of game time, as a routine.
    RoutineHandle CallAfter(float seconds, Callback callback);

    const ComponentClass& Class() const { return *_class; }
    std::string DebugName() const override;

    /// Off while the stay hook would do nothing, whatever the overlap: the overlaps that go on are then not told to it.
    bool HearsStays() const { return _hearsStays; }
    /// Goes up whenever a component starts or stops hearing stays.
    static std::uint64_t HearingVersion();

protected:
    /// For a stay hook that does nothing while this component is in a state of its own; switched on again, it hears
    /// every overlap that goes on, from the next told on.
    void SetHearsStays(bool hears);

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Routines;

    Ref<SceneObject> _owner;
    const ComponentClass* _class = nullptr;
    bool _enabled = true;
    bool _woken = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _dying = false;
    bool _hasRoutines = false;
    bool _hearsStays = true;
};

template <class T>
const ComponentClass& ClassOf() {
    // A hook that is still Component's own need not be called every frame or step.
    using Inherited = void (Component::*)();
    constexpr bool noFixedUpdate = requires {
        requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
    };
    constexpr bool noUpdate = requires {
        requires std::is_same_v<decltype(&T::Update), Inherited>;
    };
    constexpr bool noLateUpdate = requires {
        requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    };
    constexpr bool noTriggerStay = requires {
        requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
    };
    bool (*hearsStaysOf)(const SceneObject&) = nullptr;
    if constexpr (requires { T::HearsStaysOf; }) hearsStaysOf = &T::HearsStaysOf;
    static const ComponentClass componentClass{
        &typeid(T),  []() -> Component* { return new T(); }, !noFixedUpdate, !noUpdate, !noLateUpdate, !noTriggerStay,
        hearsStaysOf};
    return componentClass;
}

}  // namespace engine

#define ENGINE_COMPONENT(...) ENGINE_REGISTER(::engine::ComponentClass::Register(::engine::ClassOf<__VA_ARGS__>()))
