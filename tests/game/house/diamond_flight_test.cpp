/*
 * Checks the pictures that fly between the diamond counter and a point in the scene, as time runs
 * and requests arrive. One test calls the animation directly, the other sends requests through
 * ResourceViewInteractive and follows the panel.
 */
#include <gtest/gtest.h>

#include "game/house/diamonds/animated_state.h"
#include "game/house/diamonds/resource_item.h"
#include "game/house/diamonds/resource_view_animation.h"
#include "tests/support/scene_test.h"

using namespace engine;
using namespace GameResources::AnimatedAccrualConsumption;

namespace {

class DiamondFlight : public testing::Test {
protected:
    std::vector<Ref<ResourceItem>> Flying() const { return counter->GetComponentsInChildren<ResourceItem>(); }

    Ref<SceneObject> counter =
        test::Spawn("{from: Sidekick/DiamondCounter, ResourceViewInteractive: {_ignoreShowHideState: false}}");
};

}  // namespace

TEST_F(DiamondFlight, FliesTenPicturesAtMostAndUsesThemAgain) {
    const auto flights = counter->GetComponent<ResourceViewAnimation>();
    int completed = 0;
    flights->OnAnimationComplete += [&] { ++completed; };

    flights->Consume(25, {3.f, 4.f, 0.f});
    const auto pictures = Flying();
    // The 25 diamonds share ten pictures instead of getting one each.
    EXPECT_EQ(pictures.size(), 10u);
    test::RunSeconds(2.1f);
    EXPECT_EQ(completed, 0);
    test::RunSeconds(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Flying().empty());
    EXPECT_NEAR(pictures.back()->Owner()->Position().y, 4.f, 0.01f);

    flights->Accrue(3, {3.f, 4.f, 0.f});
    // The flight of three reuses the first three objects in their old order, so callers must not
    // take a landed picture for their own.
    EXPECT_EQ(Flying(), std::vector(pictures.begin(), pictures.begin() + 3));
    test::RunSeconds(2.f);
    EXPECT_NEAR(pictures[0]->Owner()->Position().y, counter->Find("Gem")->Position().y, 0.01f);

    flights->Consume(0, {});
    EXPECT_EQ(completed, 3) << "nothing to fly ends at once";
    // With nothing to share out the result is a plain 0 and no division by zero.
    EXPECT_EQ(AnimatedState::StateHelper(0, 10).CountPerAnimation, 0.f);
}

TEST_F(DiamondFlight, RequestsWaitForThePanelWhichLeavesAfterTheLastOne) {
    const auto panel = counter->GetComponent<ShowHideState>();
    ResourceViewInteractive::Consume(2, ResourceType::Diamonds, {});
    ResourceViewInteractive::Consume(4, ResourceType::Eggs, {});
    test::RunSeconds(0.2f);
    ResourceViewInteractive::Accrue(1, ResourceType::Diamonds, {});
    EXPECT_TRUE(Flying().empty());
    test::RunSeconds(0.1f);
    // The two requests for diamonds waited for the panel and start together, 2 + 1 = 3. The eggs
    // belong to another counter.
    EXPECT_EQ(Flying().size(), 3u);
    test::RunSeconds(1.3f);
    EXPECT_EQ(panel->CurrentState(), ShowHideState::State::Visible);
    test::RunSeconds(0.2f);
    EXPECT_EQ(panel->CurrentState(), ShowHideState::State::Hidden);
}
