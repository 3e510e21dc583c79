#pragma once

// Scenes and their loading. A load never happens inside the call that asks for it, but at the start of a later frame;
// the old scene is disabled and freed before the new one wakes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// 0 for the scene that the game started in, then by name; -1 for one made by code.
    int BuildIndex() const;
    const std::vector<std::unique_ptr<SceneObject>>& RootList() const { return _roots; }

private:
    friend class Lifecycle;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

/// A load or unload under way.
struct SceneOperation {
    /// While false, a load waits at progress 0.9.
    bool allowSceneActivation = true;
    float progress = 0.f;
    bool isDone = false;
    Event<> completed;
};

class SceneManager {
public:
    /// After the new scene's objects have woken, before they start.
    static inline Event<Scene&, LoadSceneMode> sceneLoaded;
    /// These pass names, as the scene that was left is gone.
    static inline Event<const std::string&> sceneUnloaded;
    static inline Event<const std::string& /*from*/, const std::string& /*to*/> activeSceneChanged;

    /// The name must match exactly.
    static bool Exists(std::string_view name);
    /// Null, with an error logged, for an unknown name.
    static std::shared_ptr<SceneOperation> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null when the scene is gone or is the only one.
    static std::shared_ptr<SceneOperation> UnloadScene(Ref<Scene> scene);
    static Ref<Scene> CreateScene(std::string name);

    /// Where new objects go. There always is one: before any load, an empty scene without a name.
    static Ref<Scene> ActiveScene();
    static void SetActiveScene(Ref<Scene> scene);
    static Ref<Scene> FindScene(std::string_view name);
    /// In the order loaded, with the scene of the persistent objects last.
    static const std::vector<std::unique_ptr<Scene>>& AllScenes();

    /// Makes the object's root, with everything below it, survive scene loads.
    static void DontDestroyOnLoad(Ref<SceneObject> object);
    /// The active object at "Root/Child", or failing that with such a path at any depth.
    static Ref<SceneObject> FindObject(std::string_view path);

private:
    friend class Application;
    static void LoadNow(const std::string& name, LoadSceneMode mode, const Callback& beforeWaking = nullptr);
    static void LoadFirst(const std::string& name, const Callback& beforeWaking);
    static void RunOperations();
    static void UnloadEverything();
};

/// Every component of a class or interface, persistent ones included, in scene order. This walks the whole world: not
/// for every frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& scene : SceneManager::AllScenes()) {
        for (const auto& root : scene->RootList()) {
            if (inactive == Inactive::Include || root->IsActiveSelf())
                root->AppendComponentsInChildren(found, inactive);
        }
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const auto found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
