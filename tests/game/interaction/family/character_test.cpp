/*
 * Moves a family character by targets, paths and followed objects, and checks the animator state,
 * facing and callbacks along the way. Orders are given through chained setters and started by
 * Play; running time forward then moves the character, and the tests look at it in mid walk and
 * after it has stopped. Further tests cover what survives a change of skin, the sorting of its
 * pieces, and the cloud that shows wishes in turn.
 */
#include "game/interaction/family/character.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/interaction/family/wish_cloud.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::RunSeconds;
using test::Spawn;

namespace {

class Walking : public testing::Test {
protected:
    float X() const { return dad->Owner()->Position().x; }
    std::string_view State() const { return dad->Animator->CurrentState().name; }

    // Skin 0 is Grandma's animator, whose "Basket" clip tells it apart from Dad's own.
    Ref<Character> dad =
        Spawn("{from: Family/Dad, Character: {Skins: [Family/Animators/Grandma]}}")->GetComponent<Character>();
    int arrivals = 0;
};

TEST_F(Walking, TurnsWalksAndCallsBackOnceUnlessTheCallbackSetsAnother) {
    // The first callback sets a new target with a callback of its own, which must not be wiped
    // when the first one finishes. At speed 2, x = 2 is reached after 1 s and x = 1 after 1.5 s,
    // so the checks at 0.5 s and 1.7 s fall in mid walk and after the end.
    dad->SetTarget(2.f, 0.f).SetMoveSpeed(2.f).Play().OnComplete(
        [this] { dad->SetTarget(1.f, 0.f).Play().OnComplete([this] { ++arrivals; }); });
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 1.f, 0.05f);
    EXPECT_EQ(State(), "Walk");
    EXPECT_EQ(dad->Owner()->Find("Root")->LocalScale(), Vec3(-1.f, 1.f, 0.f));
    RunSeconds(1.2f);
    // Direction is 1 when facing left and -1 when facing right; Root is mirrored to match.
    EXPECT_EQ(dad->Direction(), 1);
    EXPECT_EQ(State(), "Idle");

    // With no target left, Play must stop by itself and not repeat the last callback.
    dad->Play();
    RunSeconds(0.1f);
    EXPECT_FALSE(dad->IsPlay);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Walking, UsesUpThePathAndStopsWithoutCallingBack) {
    const auto path =
        std::make_shared<std::vector<Vec3>>(std::vector<Vec3>{{-1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {9.f, 0.f, 0.f}});
    dad->SetMoveType(Character::MoveType::Run).SetPath(path).SetMoveSpeed(2.f).Play().OnComplete([this] {
        ++arrivals;
    });
    RunSeconds(1.f);
    // The shared path is consumed as he goes: -1 is reached after 0.5 s and removed, and at 1 s he
    // is on his way to 1 with two points left.
    EXPECT_EQ(path->size(), 2u);
    EXPECT_EQ(dad->Direction(), -1);
    EXPECT_EQ(State(), "Run");
    dad->Stop();
    RunSeconds(1.f);
    // Stop empties the caller's vector too, and it does not count as an arrival.
    EXPECT_TRUE(path->empty());
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Walking, FollowsRestsAndSetsOffAgain) {
    const auto ball = Spawn("{at: [1, 0]}");
    dad->SetFollow(ball).SetMoveSpeed(2.f).Play();
    RunSeconds(1.f);
    // Catching up is a rest and not an end: he idles by the ball and sets off when it moves.
    EXPECT_EQ(State(), "Idle");
    ball->SetPositionXY({-5.f, 0.f});
    RunSeconds(1.f);
    EXPECT_EQ(State(), "Walk");
    EXPECT_EQ(dad->Direction(), 1);
    // The followed object may vanish in mid walk; he then falls back to idle.
    DestroyImmediate(ball);
    RunSeconds(0.1f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(Walking, ANewSkinKeepsTheBoolsAndClearingKeepsTheTriggers) {
    dad->Run().SetRunSpeed(3.f).SetSkin(0);
    EXPECT_TRUE(dad->Animator->FindClip("Basket"));
    EXPECT_TRUE(dad->Animator->GetBool("Run"));
    // Index -1 brings back his own animator.
    dad->SetSkin(-1);
    EXPECT_FALSE(dad->Animator->FindClip("Basket"));

    // Clearing resets the bool and puts RunSpeed back to 1, yet the pending "Yes" still plays.
    dad->SetRunSpeed(3.f).YesAnim().ClearStateMachine();
    EXPECT_FALSE(dad->Animator->GetBool("Run"));
    EXPECT_EQ(dad->Animator->GetFloat("RunSpeed"), 1.f);
    RunSeconds(0.1f);
    EXPECT_EQ(dad->GetCurrentAnimationClip()->name, "Yes");
}

TEST_F(Walking, ReorderingKeepsThePiecesInTheirOrder) {
    const auto hand = dad->GetSpriteRenderer(Character::Limbs::LeftHand);
    const auto leg = dad->GetSpriteRenderer(Character::Limbs::LeftLeg);
    const int gap = hand->sortingOrder - leg->sortingOrder;
    // With Max the topmost piece gets the given order and the others keep their distance below it.
    dad->SetOrderInLayer(5, Character::LayerDirection::Max);
    EXPECT_EQ(hand->sortingOrder, 5);
    EXPECT_EQ(leg->sortingOrder, 5 - gap);
}

TEST(WishClouds, ShowTheWishesInTurnAndThenGoAway) {
    const auto cloud = Spawn(
        "{from: Family/WishCloud, WishCloud: {groupsContainer: [{items: [Wish, Cake]}]}, children: [{name: Cake, "
        "active: false}]}");
    // The cloud hides itself once spawned, but its static instance is already usable.
    EXPECT_FALSE(cloud->IsActiveSelf());
    WishCloud::instance->Show();
    WishCloud::instance->ShowElement(0, 0);
    RunSeconds(1.f);
    EXPECT_EQ(cloud->Find("Cloud")->LocalScale().x, 1.f);

    WishCloud::instance->ShowNextElement(0);
    EXPECT_FALSE(cloud->FindDeep("Wish")->IsActiveSelf());
    EXPECT_TRUE(cloud->Find("Cake")->IsActiveSelf());
    // Cake was the last wish of the group, so asking for another shrinks the cloud and closes it.
    WishCloud::instance->ShowNextElement(0);
    RunSeconds(1.f);
    EXPECT_FALSE(WishCloud::instance->IsActive());
    EXPECT_EQ(cloud->Find("Cloud")->LocalScale().x, 0.f);
}

}  // namespace
