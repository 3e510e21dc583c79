/*
 * Takes objects from a pool by tag and checks which are new, which are reused and what an unknown
 * tag gives. A small component records whether it was injected and how often it was spawned.
 */
#include "game/interaction/pool/object_pool.h"

#include <gtest/gtest.h>

#include "engine/assets/fields.h"
#include "game/flow/container/di_container.h"
#include "tests/support/scene_test.h"

using namespace engine;

// Injection goes through Construct, so isInjected stays false on a copy that the pool adds without
// injecting it.
struct PooledGlass : Component, IPoolObject {
    void Describe(Fields& fields) override { fields.Inject(this, &PooledGlass::Construct); }
    void Construct() { isInjected = true; }
    void OnObjectSpawn() override { ++uses; }

    bool isInjected = false;
    int uses = 0;
};
ENGINE_COMPONENT(PooledGlass);

TEST(ObjectPool, ReusesWhatWasPutAwayAndInjectsWhatItAdds) {
    Content::AddResource("Test/Glass", "{PooledGlass: {}}");
    const std::string pool =
        "{ObjectPool: {_poolGORoot: ., _pools: [{_tag: Glass, _template: {template: Test/Glass}, _size: 1}]}}";
    // As in an earlier scene.
    DestroyImmediate(test::Spawn(pool));
    // The new pool has to take over Instance from the destroyed one.
    test::Spawn(pool);

    const auto first = ObjectPool::Instance->SpawnFromPool("Glass", {1, 2, 0});
    // The pool holds one glass and it is in use, so a second is added.
    const auto second = ObjectPool::Instance->SpawnFromPool("Glass", {});
    EXPECT_EQ(first->Name(), "Glass  0");
    EXPECT_EQ(first->Position(), Vec3(1, 2, 0));
    EXPECT_TRUE(second->GetComponent<PooledGlass>()->isInjected);

    second->SetActive(false);
    EXPECT_EQ(ObjectPool::Instance->SpawnFromPool("Glass", {}), second);
    // Counted once for each time it was handed out.
    EXPECT_EQ(second->GetComponent<PooledGlass>()->uses, 2);
    EXPECT_FALSE(ObjectPool::Instance->SpawnFromPool("Teapot", {}));
}
