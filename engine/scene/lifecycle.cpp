/*
 * Takes components through waking, enabling, starting, updating and destruction. Refresh compares
 * the switches with what each component is doing and calls the hooks that close the gap; Enlist
 * then puts a running component on the lists that RunHook walks. Destruction has two stages:
 * DestroyNow runs the last hooks, ends lifetimes and hands ownership to the graveyard, and
 * FreeDestroyed releases the memory later. Hooks may change the tree at almost every step, so
 * loops hold Refs and test them again before use.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/time.h"

namespace engine {
namespace {

using Components = std::vector<Ref<Component>>;

struct Doomed {
    Ref<Object> victim;
    float secondsLeft;
};

struct State {
    Components toStart, fixedUpdates, updates, lateUpdates;
    bool listsNeedSorting = false;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

State& TheState() {
    // Allocated and never deleted, so the lists can still be used while other statics are
    // destroyed at exit.
    static State& state = *new State;
    return state;
}

void Call(Component& component, void (Component::*hook)(), const char* name) {
    Guarded(&component, name, [&] { (component.*hook)(); });
}

void CallEach(const Components& components, void (Component::*hook)(), const char* name) {
    // Each Ref is tested just before its call, because the hook of an earlier component may have
    // destroyed a later one.
    for (const Ref<Component>& component : components) {
        if (component) Call(*component, hook, name);
    }
}

// Null entries go first, since the comparison dereferences both sides. Equal numbers keep their
// order: 0, -5, 0 becomes -5 followed by the two zeros as they stood.
void SortByExecutionOrder(Components& components) {
    std::erase(components, nullptr);
    const auto earlier = [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); };
    if (!std::is_sorted(components.begin(), components.end(), earlier)) {
        std::stable_sort(components.begin(), components.end(), earlier);
    }
}

Components AllBelow(Lifecycle::Roots roots) {
    Components components;
    for (const SceneObject* root : roots) root->AppendComponentsInChildren(components, Inactive::Include);
    return components;
}

void TellChildrenChanged(const Ref<SceneObject>& parent) {
    if (parent) CallEach(parent->GetComponents<Component>(), &Component::OnChildrenChanged, "OnChildrenChanged");
}

// The item must be in the list, as the search result is used unchecked. Ownership is moved out
// before the erase, so the erase drops an empty pointer and the item survives; the others keep
// their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found =
        std::find_if(owners.begin(), owners.end(), [&](const auto& owner) { return owner.get() == &item; });
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

std::uint64_t Lifecycle::hierarchyVersion = 0;

std::unique_ptr<SceneObject> Lifecycle::NewObject(std::string name, bool active) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->_activeSelf = active;
    return object;
}

// Needs a parent or a scene. Only a root records its scene: given both, the object goes under the
// parent and its own scene pointer stays null.
SceneObject& Lifecycle::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    ++hierarchyVersion;
    object->_parent = parent;
    object->_scene = parent ? nullptr : scene;
    object->MarkWorldStale();
    return *(parent ? parent->_children : scene->_roots).emplace_back(std::move(object));
}

// Null when the object has neither parent nor scene, so that no list of siblings holds it.
std::vector<std::unique_ptr<SceneObject>>* Lifecycle::SiblingsOf(const SceneObject& object) {
    if (object._parent) return &object._parent->_children;
    return object._scene ? &object._scene->_roots : nullptr;
}

std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
    ++hierarchyVersion;
    auto detached = TakeOut(*SiblingsOf(object), object);
    object._parent = nullptr;
    object._scene = nullptr;
    return detached;
}

Component& Lifecycle::AddAsleep(SceneObject& object, const ComponentClass& componentClass, bool enabled) {
    ++hierarchyVersion;
    Component& component = *object._components.emplace_back(componentClass.create());
    component._owner = &object;
    component._class = &componentClass;
    // Both must agree: a component whose constructor switched it off stays off even when `enabled`
    // is true.
    component._enabled = component._enabled && enabled;
    return component;
}

void Lifecycle::FinishLoading(Roots roots) {
    CallEach(AllBelow(roots), &Component::OnLoaded, "OnLoaded");
    for (const SceneObject* root : roots) TellChildrenChanged(root->_parent);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, Components& affected) {
    const bool aboveIsActive = object._parent ? object._parent->_activeInHierarchy : object._scene != nullptr;
    const bool active = aboveIsActive && object._activeSelf && !object._dying;
    // An unchanged flag ends the descent, because the objects below depend on it and on their own
    // switches. Switching on a parent whose child is itself switched off collects the parent's
    // components and none from the child down.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& component : object._components) affected.emplace_back(component.get());
    for (const auto& child : object._children) UpdateActiveFlags(*child, affected);
}

// Every flag is settled before the first hook runs, and each hook looks at the flags afresh, so a hook may switch
// anything on or off, its own object included.
void Lifecycle::Refresh(Roots roots) {
    ++hierarchyVersion;
    Components affected;
    for (SceneObject* root : roots) UpdateActiveFlags(*root, affected);
    SortByExecutionOrder(affected);
    // Routines of objects now inactive are all stopped before the first hook of the batch. The
    // test is on the object's flag, so a component that is merely disabled keeps its routines.
    for (const Ref<Component>& component : affected) {
        if (component && !component->_owner->_activeInHierarchy) Routines::StopAllOf(*component);
    }
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Refresh(SceneObject& object) {
    SceneObject* const root = &object;
    Refresh(Roots(&root, 1));
}

// Awake may switch off or destroy the component, so canRun is asked again after it. Both flags are
// set before their hooks: if Awake calls SetEnabled, the nested Refresh does not wake the
// component twice, and the outer one then finds _running up to date and returns.
void Lifecycle::Refresh(Component& component) {
    const auto canRun = [&] { return !component._dying && component._owner && component._owner->_activeInHierarchy; };
    if (!component._woken && canRun()) {
        component._woken = true;
        Call(component, &Component::Awake, "Awake");
    }
    const bool running = component._enabled && canRun();
    if (running == component._running) return;
    component._running = running;
    if (running) {
        Enlist(component);
        Call(component, &Component::OnEnable, "OnEnable");
    } else {
        Call(component, &Component::OnDisable, "OnDisable");
    }
}

// A component stays on its update lists while disabled, and RunHook passes over it. It can be in
// toStart twice, if enabled, disabled and enabled again before its first start; RunStarts skips
// the second entry through _started.
void Lifecycle::Enlist(Component& component) {
    State& state = TheState();
    if (!component._started) state.toStart.emplace_back(&component);
    if (std::exchange(component._listed, true)) return;
    if (component._class->hasFixedUpdate) state.fixedUpdates.emplace_back(&component);
    if (component._class->hasUpdate) state.updates.emplace_back(&component);
    if (component._class->hasLateUpdate) state.lateUpdates.emplace_back(&component);
    state.listsNeedSorting = true;
}

void Lifecycle::Move(SceneObject& object, SceneObject* parent, Scene* scene) {
    const Ref<SceneObject> oldParent = object._parent;
    // The object itself stays at its address; only the owning pointer changes lists. The hooks
    // therefore run with the new parent in place, and Refresh comes last to settle activity there,
    // unless a hook has destroyed the object.
    const Ref<SceneObject> moved = &Attach(Detach(object), parent, scene);
    CallEach(object.GetComponentsInChildren<Component>(Inactive::Include), &Component::OnParentChanged,
             "OnParentChanged");
    TellChildrenChanged(oldParent);
    TellChildrenChanged(parent);
    if (moved) Refresh(*moved);
}

void Lifecycle::RunStarts() {
    State& state = TheState();
    // Start may enable further components, which land in the emptied toStart and not in the batch
    // being walked. The loop repeats until none are left, so they too start before the coming
    // updates.
    while (!state.toStart.empty()) {
        Components batch = std::exchange(state.toStart, {});
        SortByExecutionOrder(batch);
        for (const Ref<Component>& component : batch) {
            if (!component || !component->_running || component->_started) continue;
            component->_started = true;
            Call(*component, &Component::Start, "Start");
        }
    }
    if (std::exchange(state.listsNeedSorting, false)) {
        for (Components* list : {&state.fixedUpdates, &state.updates, &state.lateUpdates}) SortByExecutionOrder(*list);
    }
}

void Lifecycle::RunHook(Components& list, void (Component::*hook)(), const char* name) {
    RunStarts();
    // The count is fixed first, so components enlisted by a hook wait for the next run, and
    // indexing survives the list growing. The test of _started holds back a listed component that
    // was disabled before its Start and is enabled again during this walk.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_running && component->_started) Call(*component, hook, name);
    }
}

void Lifecycle::RunFixedUpdates() {
    RunHook(TheState().fixedUpdates, &Component::FixedUpdate, "FixedUpdate");
}

void Lifecycle::RunUpdates() {
    RunHook(TheState().updates, &Component::Update, "Update");
}

void Lifecycle::RunLateUpdates() {
    RunHook(TheState().lateUpdates, &Component::LateUpdate, "LateUpdate");
}

void Lifecycle::DestroyLater(Ref<Object> objectOrComponent, float delay) {
    if (objectOrComponent) TheState().doomed.push_back({objectOrComponent, delay});
}

void Lifecycle::DestroyNow(Roots roots) {
    std::vector<SceneObject*> dying;
    for (SceneObject* root : roots) {
        // A template's root belongs to the resources, and stays.
        if (SiblingsOf(*root) && !std::exchange(root->_dying, true)) dying.push_back(root);
    }
    // With _dying set the roots count as inactive, so this stops routines and calls OnDisable
    // across the whole tree before any OnDestroy runs.
    Refresh(dying);
    for (const Ref<Component>& component : AllBelow(dying)) {
        if (!component || std::exchange(component->_dying, true)) continue;
        Refresh(*component);
        if (component && component->_woken) Call(*component, &Component::OnDestroy, "OnDestroy");
    }
    for (SceneObject* root : dying) {
        // One root may lie below another in the same list. Its lifetime then ended with the
        // ancestor's, and it must stay inside that tree instead of being detached again.
        if (!root->GetLifetime().IsAlive()) continue;
        // Kept here because Detach clears _parent.
        const Ref<SceneObject> parent = root->_parent;
        EndLifetimes(*root);
        TheState().graveyard.push_back(Detach(*root));
        TellChildrenChanged(parent);
    }
}

void Lifecycle::EndLifetimes(SceneObject& object) {
    for (const auto& child : object._children) EndLifetimes(*child);
    for (const auto& component : object._components) component->EndLifetime();
    object.EndLifetime();
}

void Lifecycle::DestroyNow(Component& component) {
    if (std::exchange(component._dying, true)) return;
    ++hierarchyVersion;
    Routines::StopAllOf(component);
    Refresh(component);
    if (component._woken) Call(component, &Component::OnDestroy, "OnDestroy");
    // A hook may have destroyed the whole object, in which case the component has already gone to
    // the graveyard with it.
    if (!component._owner) return;
    component.EndLifetime();
    TheState().graveyard.push_back(TakeOut(component._owner->_components, component));
    // Its hooks ran after the count went up, and what looked at the object meanwhile still saw the component there.
    ++hierarchyVersion;
}

void Lifecycle::DestroyRootsOf(Scene& scene) {
    // A dying object may make new ones; a few rounds see those off too.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds && !scene._roots.empty(); ++round) {
        // A copy, since DestroyNow takes the roots out of the scene's own list.
        std::vector<SceneObject*> roots;
        for (const auto& root : scene._roots) roots.push_back(root.get());
        DestroyNow(roots);
    }
}

void Lifecycle::FlushDestroyed() {
    auto& doomed = TheState().doomed;
    // Time is taken off before any hook runs, so entries added during the next loop keep their
    // full delay. That loop rereads the size: a new entry with delay 0 is destroyed in this same
    // flush. With steps of 0.02, a delay of 0.05 leaves 0.03, then 0.01, and falls due on the
    // third flush.
    for (Doomed& entry : doomed) entry.secondsLeft -= Time::Delta();
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].secondsLeft > 0.f) continue;
        // Taken out before destruction, as a hook that calls DestroyLater may reallocate the
        // vector. The null left behind marks the entry for removal below.
        const Ref<Object> victim = std::exchange(doomed[i].victim, nullptr);
        if (SceneObject* const object = victim.As<SceneObject>().Get()) {
            DestroyNow(Roots(&object, 1));
        } else if (const auto component = victim.As<Component>()) {
            DestroyNow(*component);
        }
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.victim; });
    FreeDestroyed();
}

void Lifecycle::FreeDestroyed() {
    State& state = TheState();
    if (state.graveyard.empty()) return;
    // Sorting is also what removes null Refs from the update lists.
    state.listsNeedSorting = true;
    // Moved to a local first, so anything a destructor adds goes to a fresh graveyard and not the
    // one being emptied.
    const auto freed = std::exchange(state.graveyard, {});
}

}  // namespace engine
