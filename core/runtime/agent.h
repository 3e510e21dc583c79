#pragma once

// The core is static classes. Those that need frames or application events keep a hidden component, their agent.

#include <string>

#include "engine/scene/scene_object.h"

/// The object that carries the agents through scene loads, and the overlay canvas for those that draw.
class ServiceContainer {
public:
    static engine::Ref<engine::SceneObject> gameObject();
    static engine::Ref<engine::SceneObject> canvas();

    template <class T>
    static engine::Ref<T> AddComponent() {
        return gameObject()->AddComponent<T>();
    }
    template <class T>
    static engine::Ref<T> AddComponentUI() {
        return canvas()->AddComponent<T>();
    }
    static engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> prefab);
    /// With `add_beginning` the instance is drawn beneath the other service panels.
    static engine::Ref<engine::SceneObject> InstantiateUI(engine::Ref<engine::SceneObject> prefab,
                                                          bool add_beginning = false);

private:
    friend class AgentBase;
    static inline engine::Ref<engine::SceneObject> container;
    static inline engine::Ref<engine::SceneObject> canvas_container;
};

/// The part of AgentObject that is the same for every agent.
class AgentBase : public engine::Component {
public:
    /// Refuses the service container itself.
    static void Destroy(engine::Ref<engine::SceneObject> obj, float delay = 0.f);
    static void Destroy(engine::Ref<engine::Component> obj, float delay = 0.f);

protected:
    /// Warns when it is missing.
    static engine::Ref<engine::SceneObject> LoadPrefab(const std::string& prefab_path,
                                                       const std::type_info& agentClass);
};

/// At most one of each class lives. A subclass that overrides Awake calls this one first, then asks IsAgent.
template <class T>
class AgentObject : public AgentBase {
public:
    static engine::Ref<T> Instance() { return agent; }

    static void CheckAgent() {
        if (!agent) ServiceContainer::AddComponent<T>();
    }
    static bool CheckAgent(const std::string& prefab_path) {
        if (agent) return true;
        const auto prefab = LoadPrefab(prefab_path, typeid(T));
        return prefab && ServiceContainer::Instantiate(prefab);
    }
    static bool CheckUIAgent(const std::string& prefab_path, bool add_beginning = false) {
        if (agent) return true;
        const auto prefab = LoadPrefab(prefab_path, typeid(T));
        return prefab && ServiceContainer::InstantiateUI(prefab, add_beginning);
    }

    void Awake() override {
        if (agent) {
            engine::DestroyComponent(this);
        } else {
            agent = static_cast<T*>(this);
        }
    }
    void OnDestroy() override {
        if (IsAgent()) agent = nullptr;
    }

protected:
    bool IsAgent() const { return agent == this; }

    static inline engine::Ref<T> agent;
};
