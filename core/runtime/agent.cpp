/*
 * Builds the shared service objects on first use and keeps them across scene loads. The canvas is
 * parented to the container, so asking for the canvas also creates the container, and only that
 * root has to be marked as surviving. The templates in the header come through here to add agents
 * or to place their prefabs.
 */
#include "core/runtime/agent.h"

#include "core/ui/canvas_constructor.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

/// One below the highest, which is left for a panel that must be above everything.
constexpr int kServiceCanvasOrder = 32766;

}  // namespace

Ref<SceneObject> ServiceContainer::gameObject() {
    if (!container) {
        container = SceneObject::Create("ServiceContainer");
        SceneManager::DontDestroyOnLoad(container);
    }
    return container;
}

Ref<SceneObject> ServiceContainer::canvas() {
    if (!canvas_container) {
        canvas_container = CanvasConstructor::CreateCanvas("ServiceCanvas", CanvasMode::Overlay, kServiceCanvasOrder);
        canvas_container->SetParent(gameObject(), Keep::LocalPose);
    }
    return canvas_container;
}

Ref<SceneObject> ServiceContainer::Instantiate(Ref<SceneObject> prefab) {
    return engine::Instantiate(prefab, gameObject());
}

Ref<SceneObject> ServiceContainer::InstantiateUI(Ref<SceneObject> prefab, bool add_beginning) {
    const auto instance = engine::Instantiate(prefab, canvas());
    if (add_beginning) instance->SetAsFirstSibling();
    return instance;
}

void AgentBase::Destroy(Ref<SceneObject> obj, float delay) {
    // The null test comes first because `container` may still be empty: two empty references would
    // compare equal and be reported as an attempt on the container.
    if (obj && obj == ServiceContainer::container)
        return Log::Error("It is impossible to destroy a service container!");
    engine::Destroy(obj, delay);
}

void AgentBase::Destroy(Ref<Component> obj, float delay) {
    DestroyComponent(obj, delay);
}

Ref<SceneObject> AgentBase::LoadPrefab(const std::string& prefab_path, const std::type_info& agentClass) {
    // A missing prefab is only logged. The empty result goes back to CheckAgent or CheckUIAgent,
    // which turn it into false.
    const auto prefab = Resources::LoadTemplate(prefab_path);
    if (!prefab) Log::Warning(TypeName(agentClass) + ": Prefab not found to path " + prefab_path);
    return prefab;
}
