#pragma once

// The one place that wakes, enables, updates, disables and frees things. For the engine's own use.

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class Lifecycle {
public:
    using Roots = std::span<SceneObject* const>;

    /// A tree is built asleep: attach it, fill it, call FinishLoading, and only then Refresh.
    static std::unique_ptr<SceneObject> NewObject(std::string name, bool active = true);
    static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    static Component& AddAsleep(SceneObject& object, const ComponentClass& componentClass, bool enabled = true);
    static void FinishLoading(Roots roots);

    /// Brings the hooks below these objects in line with their switches.
    static void Refresh(Roots roots);
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    static void Move(SceneObject& object, SceneObject* parent, Scene* scene);
    static std::vector<std::unique_ptr<SceneObject>>* SiblingsOf(const SceneObject& object);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void DestroyLater(Ref<Object> objectOrComponent, float delay);
    static void DestroyNow(Roots roots);
    static void DestroyNow(Component& component);
    static void DestroyRootsOf(Scene& scene);
    /// Destroys what is due, and frees the memory of everything destroyed. No game code may be on the stack.
    static void FlushDestroyed();
    static void FreeDestroyed();

    static std::uint64_t hierarchyVersion;

private:
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static void UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& affected);
    static void Enlist(Component& component);
    static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), const char* name);
    static void EndLifetimes(SceneObject& object);
};

}  // namespace engine
