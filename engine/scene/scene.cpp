/*
 * Keeps one process-wide list of scenes and a queue of requests to load or unload them. LoadScene
 * and UnloadScene only check and queue; RunOperations later takes requests from the front and
 * carries them out through LoadNow or UnloadRequested. A load adds its scene, unloads the ones
 * before it in Single mode, attaches the built objects, wakes them and then raises the events. The
 * persistent scene stays last in the list, which the unloading loop and the checks for a last
 * remaining scene rely on.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>

#include "engine/assets/catalogue.h"
#include "engine/assets/object_builder.h"
#include "engine/base/time.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr float kProgressWhileHeld = 0.9f;

struct Request {
    std::shared_ptr<SceneOperation> operation;
    std::string sceneToLoad;
    LoadSceneMode mode;
    // A Ref, so it reads as empty if the scene goes before the request has its turn.
    Ref<Scene> sceneToUnload;
};

struct World {
    /// The last one holds the persistent objects.
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    std::string firstSceneName;
    std::deque<Request> requests;

    World() {
        active = scenes.emplace_back(std::make_unique<Scene>("")).get();
        scenes.push_back(std::make_unique<Scene>("Persistent"));
    }
    Scene& Persistent() const { return *scenes.back(); }
    // Inserting before the end keeps the persistent scene last. The vector holds pointers, so a
    // Scene& stays valid when later insertions move its elements.
    Scene& Add(std::string name) { return **scenes.insert(scenes.end() - 1, std::make_unique<Scene>(std::move(name))); }
};

World& TheWorld() {
    // Never deleted, so it still exists for code that runs during static destruction.
    static World& world = *new World;
    return world;
}

/// `heir` becomes the active scene if this one was.
void Unload(Scene& scene, Scene& heir) {
    World& world = TheWorld();
    // Copied, as the erase below frees the string that sceneUnloaded is given.
    const std::string name = scene.Name();
    Lifecycle::DestroyRootsOf(scene);
    if (world.active == &scene) world.active = &heir;
    std::erase_if(world.scenes, [&](const auto& candidate) { return candidate.get() == &scene; });
    Lifecycle::FreeDestroyed();
    if (!name.empty()) SceneManager::sceneUnloaded(name);
}

void UnloadRequested(const Ref<Scene>& scene) {
    World& world = TheWorld();
    // Checked again here, as requests that ran earlier may have removed scenes since this one was
    // queued. A size of 2 means one ordinary scene and the persistent one.
    if (!scene || world.scenes.size() <= 2) return;
    const std::string name = scene->Name();
    const bool wasActive = world.active == scene;
    // The heir is the first scene, or the second if the first is leaving: in [A, B, Persistent], A
    // hands over to B, and B to A.
    Unload(*scene, *world.scenes[scene == world.scenes.front().get() ? 1 : 0]);
    if (wasActive) SceneManager::activeSceneChanged(name, world.active->Name());
}

template <class Matches>
Ref<SceneObject> FindActive(const std::vector<std::unique_ptr<SceneObject>>& objects, const Matches& matches) {
    for (const auto& object : objects) {
        // Nothing below an inactive object is active in the hierarchy, so the whole branch is
        // skipped.
        if (!object->IsActiveInHierarchy()) continue;
        if (matches(*object)) return object.get();
        if (const auto found = FindActive(object->ChildList(), matches)) return found;
    }
    return nullptr;
}

template <class Matches>
Ref<SceneObject> FindActive(const Matches& matches) {
    for (const auto& scene : TheWorld().scenes) {
        if (const auto found = FindActive(scene->RootList(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

int Scene::BuildIndex() const {
    if (_name == TheWorld().firstSceneName) return 0;
    const auto names = Content::SceneNames();
    const auto found = std::find(names.begin(), names.end(), _name);
    // Position 2 in the list gives 3, because 0 is kept for the first scene.
    return found == names.end() ? -1 : 1 + static_cast<int>(found - names.begin());
}

bool SceneManager::Exists(std::string_view name) {
    return Catalogue::Get().HasScene(name);
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Log::Error(fmt::format("There is no scene named '{}'", name));
        return nullptr;
    }
    TheWorld().requests.push_back({std::make_shared<SceneOperation>(), std::move(name), mode});
    return TheWorld().requests.back().operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadScene(Ref<Scene> scene) {
    World& world = TheWorld();
    if (!scene || scene == &world.Persistent() || world.scenes.size() <= 2) return nullptr;
    world.requests.push_back({std::make_shared<SceneOperation>(), "", LoadSceneMode::Single, scene});
    return world.requests.back().operation;
}

Ref<Scene> SceneManager::CreateScene(std::string name) {
    return &TheWorld().Add(std::move(name));
}

Ref<Scene> SceneManager::ActiveScene() {
    return TheWorld().active;
}

void SceneManager::SetActiveScene(Ref<Scene> scene) {
    World& world = TheWorld();
    if (!scene || scene == world.active) return;
    // The switch comes before the event, so handlers already see the new scene as active.
    const std::string from = std::exchange(world.active, scene)->Name();
    activeSceneChanged(from, scene->Name());
}

Ref<Scene> SceneManager::FindScene(std::string_view name) {
    for (const auto& scene : TheWorld().scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<Scene>>& SceneManager::AllScenes() {
    return TheWorld().scenes;
}

void SceneManager::DontDestroyOnLoad(Ref<SceneObject> object) {
    Scene& persistent = TheWorld().Persistent();
    const Ref<Scene> scene = object->GetScene();
    // Templates, which have no scene, and objects that are already persistent stay where they are.
    if (scene && scene != &persistent) Lifecycle::Move(*object->Root(), nullptr, &persistent);
}

Ref<SceneObject> SceneManager::FindObject(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The slash in front makes only whole names match: "Sofa/Seat" finds "Room/Sofa/Seat" but not
    // "BigSofa/Seat".
    const std::string ending = std::string("/").append(path);
    // Path() builds a string all the way up to the root, so the cheap name test goes first.
    const auto exact = FindActive([&](const SceneObject& o) { return o.Name() == name && o.Path() == path; });
    return exact ? exact
                 : FindActive([&](const SceneObject& o) { return o.Name() == name && o.Path().ends_with(ending); });
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode, const Callback& beforeWaking) {
    World& world = TheWorld();
    // Copied now, since in Single mode the scene that owns this name can be freed below.
    const std::string from = world.active->Name();
    // Added before any unloading, so that it can serve as heir and there is an active scene
    // throughout.
    Scene& scene = world.Add(name);
    // The new scene stands just before the persistent one, so unloading from the front until it
    // comes first leaves [new, Persistent].
    if (mode == LoadSceneMode::Single) {
        while (world.scenes.front().get() != &scene) Unload(*world.scenes.front(), scene);
        Time::MarkSceneLoad();
    }

    // All roots are attached before Refresh wakes any of them, so waking code meets the complete
    // hierarchy.
    std::vector<SceneObject*> roots;
    for (auto& root : BuildScene(name)) roots.push_back(&Lifecycle::Attach(std::move(root), nullptr, &scene));
    Lifecycle::FinishLoading(roots);
    beforeWaking();
    Lifecycle::Refresh(roots);

    if (mode == LoadSceneMode::Single) activeSceneChanged(from, name);
    sceneLoaded(scene, mode);
}

void SceneManager::LoadFirst(const std::string& name, const Callback& beforeWaking) {
    TheWorld().firstSceneName = name;
    LoadNow(name, LoadSceneMode::Single, beforeWaking);
}

void SceneManager::RunOperations() {
    auto& requests = TheWorld().requests;
    // What a new scene asks for as it wakes has to wait for the next frame.
    for (auto waiting = requests.size(); waiting > 0; --waiting) {
        // A copy, because pop_front destroys the entry while its operation is still needed.
        const Request request = requests.front();
        request.operation->progress = kProgressWhileHeld;
        // A held request stays at the front and keeps everything behind it waiting, unloads
        // included.
        if (!request.operation->allowSceneActivation) return;
        requests.pop_front();
        if (request.sceneToLoad.empty()) {
            UnloadRequested(request.sceneToUnload);
        } else {
            LoadNow(request.sceneToLoad, request.mode);
        }
        request.operation->progress = 1.f;
        request.operation->isDone = true;
        // Raised last, so handlers see the operation as done.
        request.operation->completed();
    }
}

void SceneManager::UnloadEverything() {
    World& world = TheWorld();
    world.requests.clear();
    // Goes by index and rereads the size, so a scene added meanwhile does not break the loop.
    for (std::size_t i = 0; i < world.scenes.size(); ++i) Lifecycle::DestroyRootsOf(*world.scenes[i]);
    // New objects without a parent go to the active scene, so this second pass catches those made
    // there during the loop.
    Lifecycle::DestroyRootsOf(*world.active);
    Lifecycle::FreeDestroyed();
}

}  // namespace engine
