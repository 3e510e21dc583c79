#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// Hears each time that its object is handed out.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnObjectSpawn() = 0;
};

/// Props that come and go often, made in advance. One returns to the pool by being switched off; never destroy it.
class ObjectPool : public engine::Component {
public:
    struct Pool {
        void Describe(engine::Fields& fields);

        std::string _tag;
        engine::Ref<engine::SceneObject> _template;
        /// Made, and named after the tag, when there is none.
        engine::Ref<engine::SceneObject> _root;
        int _size = 0;
    };

    /// The first pool of the scene to wake.
    static inline engine::Ref<ObjectPool> Instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Makes another copy when all are in use. Empty for an unknown tag.
    engine::Ref<engine::SceneObject> SpawnFromPool(const std::string& tag, engine::Vec3 position,
                                                   engine::Quat rotation = {1.f, 0.f, 0.f, 0.f});

private:
    engine::Ref<engine::SceneObject> AddCopy(const Pool& pool);

    std::vector<Pool> _pools;
    std::map<std::string, engine::Ref<engine::SceneObject>> _poolRoot;
    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> _poolDictionary;
    engine::Ref<engine::SceneObject> _poolGORoot;
};
