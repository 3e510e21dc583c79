/*
 * Checks how the container builds services, injects components and lets go of what it holds. Bind
 * creates a service from those bound earlier, so the order of the calls matters, and GetService
 * then finds it through the same shared container. Small kitchen types stand in for real services
 * and record what was done to them.
 */
#include <gtest/gtest.h>

#include "engine/assets/fields.h"
#include "game/flow/container/di_container.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace container_test {

struct IOven : IService {
    virtual void Bake() = 0;
};
struct IHeater : virtual Object {};
// Has two interfaces so that one object can be bound under both, and counts its disposals.
struct Oven : IOven, IHeater, IDispose {
    void Dispose() override { ++disposals; }
    void Bake() override {}
    int disposals = 0;
};

struct IBakery : IService {};
struct Bakery : IBakery {
    Bakery(Ref<IOven> oven, DiContainer&) : oven(oven) {}
    Ref<IOven> oven;
};

struct Cook : Component {
    void Describe(Fields& fields) override { fields.Inject(this, &Cook::Construct); }
    void Construct(Ref<IOven>) { calls += "cook "; }
    std::string calls;
};
struct Baker : Cook {
    // The base registers its Construct first, yet the expected "baker cook " shows that the
    // derived one runs first.
    void Describe(Fields& fields) override {
        Cook::Describe(fields);
        fields.Inject(this, &Baker::Construct);
    }
    void Construct(Ref<IOven>) { calls += "baker "; }
};

}  // namespace container_test
using namespace container_test;

ENGINE_COMPONENT(container_test::Baker);

TEST(DiContainer, BuildsServicesFromThoseBoundBefore) {
    DiContainer& container = DiContainer::Container();
    // Bakery needs an IOven, and none is bound yet.
    EXPECT_THROW((container.Bind<IBakery, Bakery>()), std::out_of_range);

    const auto oven = container.Bind<IOven, Oven>();
    EXPECT_EQ((container.Bind<IHeater, Oven>()), oven);
    container.Bind<IBakery, Bakery>();
    EXPECT_EQ(GetService<Bakery>()->oven, oven);
}

TEST(DiContainer, InjectsEachClassLevelDerivedFirst) {
    DiContainer& container = DiContainer::Container();
    container.Bind<IOven, Oven>();
    const auto kitchen = test::Spawn("{Baker: {}, children: [{name: Helper, active: false, Baker: {}}]}");

    // This overload injects the root alone; the longer one below also reaches the inactive Helper.
    const auto rootOnly = container.Instantiate(kitchen);
    EXPECT_EQ(rootOnly->GetComponent<Baker>()->calls, "baker cook ");
    EXPECT_EQ(rootOnly->Find("Helper")->GetComponent<Baker>()->calls, "");
    const auto whole = container.Instantiate(kitchen, Vec3(0.f), nullptr, Euler(Vec3(0.f)));
    EXPECT_EQ(whole->Find("Helper")->GetComponent<Baker>()->calls, "baker cook ");
    EXPECT_FALSE(container.TryInjectInto(nullptr));
}

TEST(DiContainer, DisposingAllKeepsInterfacesButDisposingOneUnbindsIt) {
    DiContainer& container = DiContainer::Container();
    const auto oven = container.Bind<IOven, Oven>().As<Oven>();
    container.DisposeAll();
    // One Bind makes the oven known as both IOven and Oven, so it is disposed once for each.
    EXPECT_EQ(oven->disposals, 2);
    EXPECT_EQ(GetService<IOven>(), oven);
    EXPECT_FALSE(container.IsBound<Oven>());

    container.Dispose<IOven>();
    EXPECT_FALSE(oven);
    EXPECT_THROW(GetService<IOven>(), std::out_of_range);
    // Disposing what is no longer bound must do nothing.
    container.Dispose<IOven>();
}
