/*
 * Drives a touchable item with simulated presses and checks what counts as a tap, what blocks it
 * and how its hop and pulse end. The fixture builds a camera and one item at the centre of the
 * screen, and taps counts its WhenClick events. Two further tests cover the spacing of voice
 * reactions and the index helpers.
 */
#include <gtest/gtest.h>

#include "game/missions/items/action_item_base.h"
#include "game/missions/items/extensions.h"
#include "game/missions/items/voice_reactions.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

class ActionItem : public testing::Test {
protected:
    ActionItem() {
        test::Spawn("{tag: MainCamera, Camera: {}}");
        item->WhenClick += [this] { ++taps; };
        play.Step();
    }
    void Slide(Vec2 from, Vec2 to) {
        play.Press(middle + from);
        play.MoveTo(middle + to);
        play.Release();
    }

    // Declaration order matters here: middle is computed from play and item is taken from object.
    // All of them exist before the constructor body subscribes to item.
    test::PlayDriver play;
    const Vec2 middle = play.AtShare(0.5f, 0.5f);
    Ref<SceneObject> object = test::Spawn("{BoxCollider: {size: [4, 4]}, FunTouchItem: {m_Jump: true}}");
    Ref<FunTouchItem> item = object->GetComponent<FunTouchItem>();
    int taps = 0;
};

TEST_F(ActionItem, ATapBeginsAndEndsOnItAndHardlyMoves) {
    // A move of 70 is already too far, while 69 below still counts. The item's edge lies between
    // 130 and 160, so the next two slides are short enough, at 30, but start or end off the item.
    Slide({0, 0}, {70, 0});
    Slide({160, 0}, {130, 0});
    Slide({130, 0}, {160, 0});
    EXPECT_EQ(taps, 0);
    Slide({0, 0}, {69, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(ActionItem, OnceMeansOnceUntilCleared) {
    item->once = true;
    play.Tap(middle);
    play.Tap(middle);
    EXPECT_EQ(taps, 1);
    item->ClearClick();
    play.Tap(middle);
    EXPECT_EQ(taps, 2);

    play.Wait(1.f);
    EXPECT_EQ(object->LocalScale(), Vec3(1.f)) << "a hop cut short by another must not leave it squashed";
    EXPECT_EQ(object->Position(), Vec3(0.f));
}

TEST_F(ActionItem, WhatLiesOnTopShieldsItUnlessItLooksThrough) {
    // The cover has its own collider and a higher sprite order, so it takes the tap until
    // raycastAll lets the item look past it.
    test::Spawn("{SpriteRenderer: {order: 5}, BoxCollider: {}}");
    play.Tap(middle);
    EXPECT_EQ(taps, 0);
    item->raycastAll = true;
    play.Tap(middle);
    EXPECT_EQ(taps, 1);
}

TEST_F(ActionItem, ThePulseChangesAndEndsOnlyAtRest) {
    item->EnableHelper(1.5f);
    play.Wait(0.5f);
    // This arrives in the middle of the first pulse. The new size has to wait for the item to be
    // back at rest, which the 2.5 seconds allow for.
    item->EnableHelper(2.f);
    play.Wait(2.5f);
    EXPECT_NEAR(object->LocalScale().x, 2.f, 0.1f);
    item->DisableHelper(nullptr);
    play.Wait(2.f);
    EXPECT_NEAR(object->LocalScale().x, 1.f, 0.1f);
}

TEST(VoiceReactions, NeitherOverlapNorFollowTooClosely) {
    test::PlayDriver play;
    play.Start();
    play.Wait(8.f);
    const auto react = [&] {
        VoiceReactions::PlayRandomSound({"tb_qv-137"}, 5.f);
        play.Wait(3.f);
        return play.TimesHeard("tb_qv-137");
    };
    // Counted from this call, the requests come at 0, 0, 3 and 8 seconds. The second would overlap
    // and the third comes inside the 5 second gap, so only the first and the last are heard.
    VoiceReactions::PlayRandomSound({"tb_qv-137"}, 5.f);
    EXPECT_EQ(react(), 1);
    EXPECT_EQ(react(), 1);
    play.Wait(2.f);
    EXPECT_EQ(react(), 2);
}

TEST(MiniGameExtensions, IndicesWrapAndAreFound) {
    // Both ends belong to the range, so 3 steps on to 0 and 0 steps back to 3.
    EXPECT_EQ(Extensions::IncrementIndexRange(3, 0, 3), 0);
    EXPECT_EQ(Extensions::DecrementIndexRange(0, 0, 3), 3);
    EXPECT_EQ(Extensions::IndexOf(Extensions::Flip(std::vector{4, 5, 6}), 4), 2);
    EXPECT_EQ(Extensions::IndexOf(std::vector{4}, 7), -1);
}
