/*
 * Keeps lists of reusable objects by tag and hands out switched-off ones. Awake fills a list and
 * settles a root for each configured pool; SpawnFromPool then searches the list and grows it
 * through AddCopy when no copy is free. The active flag is the only record of use, so there is no
 * return call, and the lists never shrink.
 */
#include "game/interaction/pool/object_pool.h"

#include "engine/assets/fields.h"
#include "game/flow/container/di_container.h"

using namespace engine;

ENGINE_COMPONENT(ObjectPool);

void ObjectPool::Pool::Describe(Fields& fields) {
    fields.Required("_tag", _tag);
    fields.Required("_template", _template);
    fields.Optional("_root", _root);
    fields.Optional("_size", _size);
}

void ObjectPool::Describe(Fields& fields) {
    fields.Optional("_pools", _pools);
    fields.Optional("_poolGORoot", _poolGORoot);
}

void ObjectPool::Awake() {
    if (!Instance) Instance = this;
    for (const Pool& pool : _pools) {
        // The empty list entered here is what makes a tag known, even for a pool of size 0. A
        // repeated tag ends the setup, so pools listed after it stay unknown to SpawnFromPool.
        if (!_poolDictionary.try_emplace(pool._tag).second) {
            Log::Error("Pool with tag " + pool._tag + " is listed twice");
            return;
        }
        const auto root = pool._root ? pool._root : SceneObject::Create(pool._tag);
        root->SetParent(_poolGORoot);
        _poolRoot[pool._tag] = root;
        for (int index = 0; index < pool._size; ++index) {
            const auto copy = AddCopy(pool);
            copy->SetName(fmt::format("{}  {}", copy->Name(), index));
            copy->SetActive(false);
        }
    }
}

Ref<SceneObject> ObjectPool::SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation) {
    const auto copies = _poolDictionary.find(tag);
    if (copies == _poolDictionary.end()) {
        Log::Info("Pool with tag " + tag + " dosn't exist");
        return nullptr;
    }
    Ref<SceneObject> object;
    // The copy's own flag counts, so one that is on under a switched-off parent is still in use.
    const auto free =
        std::ranges::find_if(copies->second, [](const auto& copy) { return copy && !copy->IsActiveSelf(); });
    if (free != copies->second.end()) {
        object = *free;
    } else {
        object = AddCopy(*std::ranges::find(_pools, tag, &Pool::_tag));
        // Those made in advance got their services along with the rest of the scene.
        for (const auto& part : object->GetComponentsInChildren<Component>(Inactive::Include)) {
            DiContainer::Container().TryInjectInto(part);
        }
    }
    object->SetActive(true);
    object->SetPosition(position);
    object->SetRotation(rotation);
    // Called last, so that the listener finds its object active and already placed.
    if (const auto listener = object->GetComponent<IPoolObject>()) listener->OnObjectSpawn();
    return object;
}

Ref<SceneObject> ObjectPool::AddCopy(const Pool& pool) {
    const auto copy = Instantiate(pool._template, _poolRoot[pool._tag]);
    _poolDictionary[pool._tag].push_back(copy);
    return copy;
}
