/*
 * Plays with single pieces of furniture through simulated touches at the middle of the screen. Put
 * sets up a camera facing the origin and the piece under test, and Touch then presses, waits,
 * releases and waits again. Most expectations therefore depend on two times: how long the finger
 * is held and how long the piece has to finish moving. Several tests touch again in mid-movement
 * to show that the piece still ends in a proper state.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/house/furniture/doors.h"
#include "game/house/furniture/movers.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

class Furniture : public testing::Test {
protected:
    /// Whatever is at the origin gets the touches.
    static Ref<SceneObject> Put(const std::string& yaml) {
        // The camera stands straight in front of the origin, so the centre of the screen, where
        // Touch presses, falls on whatever lies there.
        test::Spawn("{at: [0, 0, -10], Camera: {}}");
        const auto piece = test::Spawn(yaml);
        // Lets the new piece run its first frames before a touch reaches it.
        test::RunFrames();
        return piece;
    }
    static void Touch(float heldSeconds = 0.05f, float thenSeconds = 0.05f) {
        InputFeed::Press(Screen::Size() * 0.5f);
        test::RunSeconds(heldSeconds);
        InputFeed::Release();
        test::RunSeconds(thenSeconds);
    }
};

}  // namespace

TEST_F(Furniture, ADoorShowsWhatIsBehindIt) {
    const auto closet =
        Put("{from: InteriorItems/Play/Closet0, at: [0, -2], ShowObjectOnOpen: {_targetItem: Toy}, children: [{name: "
            "Toy, active: false}]}");
    const auto door = closet->GetComponent<DoorOpenClose>();
    // The door must already count as open while its own listeners run, not only afterwards.
    door->OnOpen += [door] { EXPECT_TRUE(door->IsOpen()); };
    for (const bool open : {true, false}) {
        Touch();
        EXPECT_EQ(closet->Find("Toy")->IsActiveSelf(), open);
        EXPECT_EQ(closet->Find("Open")->IsActiveSelf(), open);
        EXPECT_EQ(closet->Find("Shut")->IsActiveSelf(), !open);
    }
}

TEST_F(Furniture, AMoverAlternatesOnTapsAndIgnoresAHold) {
    const auto box = Put(R"(
        BoxCollider: {}
        EnableActionOnClick: {_componentIAction: Jack}
        children: [{name: Jack, Mover: {_pointShow: Out}}, {name: Out, at: [0, 2]}]
    )");
    // The 0.3 s hold leaves Jack at 0, the first tap sends him to Out at 2 and the next brings him
    // back. The 0.6 s pause lets each move end, since the heights are compared exactly.
    for (const auto& [held, y] : {std::pair{0.3f, 0.f}, {0.05f, 2.f}, {0.05f, 0.f}}) {
        Touch(held, 0.6f);
        EXPECT_EQ(box->Find("Jack")->Position().y, y);
    }
}

TEST_F(Furniture, TheWholeItemWaitsForAThrowToLand) {
    const auto toy = Put(R"(
        BoxCollider: {}
        ItemInteractController: {}
        ObjectActivationSwitch: {_targetObject: Light}
        children:
          - {name: Light, active: false}
          - {name: Ball, ThrowItem: {_currentControl: Up, _targetControl: Up, _targetPoint: End, _rotateElment: .}}
          - {name: Up, at: [2, 4]}
          - {name: End, at: [4, 0]}
    )");
    toy->GetComponentInChildren<ThrowItem>()->Action();
    // This tap comes just after the throw starts and must not light the lamp. The 2.1 s that
    // follow let the ball reach End at x 4, after which the same tap works.
    Touch(0.05f, 2.1f);
    EXPECT_FALSE(toy->Find("Light")->IsActiveSelf());
    EXPECT_NEAR(toy->Find("Ball")->Position().x, 4.f, 0.2f);
    Touch();
    EXPECT_TRUE(toy->Find("Light")->IsActiveSelf());
}

TEST_F(Furniture, PicturesGoRound) {
    const auto picture = Put("{from: House/Toys/Gallery}")->GetComponent<SpriteRenderer>();
    for (const char* next : {"painting_1", "painting_2", "painting_0"}) {
        Touch();
        EXPECT_EQ(picture->sprite->Name(), next);
    }
}

TEST_F(Furniture, ACrossFadeIgnoresTapsUntilItIsOver) {
    const auto television = Put(R"(
        BoxCollider: {}
        FadeAndChangeSpriteOnClick: {_spriteRenderers: [A, B]}
        children: [{name: A, SpriteRenderer: {}}, {name: B, SpriteRenderer: {alpha: 0}}]
    )");
    Touch();
    // The second tap falls in mid-fade. The result must be that of one fade, with A clear and B
    // opaque.
    Touch(0.05f, 1.f);
    EXPECT_EQ(television->Find("A")->GetComponent<SpriteRenderer>()->color.a, 0.f);
    EXPECT_EQ(television->Find("B")->GetComponent<SpriteRenderer>()->color.a, 1.f);
}

TEST_F(Furniture, AWobbleEndsUprightHoweverOftenItIsTapped) {
    const auto clock = Put("{from: InteriorItems/Play/WallClock0}");
    Touch(0.05f, 0.45f);
    // DeltaAngle is needed because a tilt of -5 degrees may be read as 355, which a plain
    // comparison would take for a large angle.
    EXPECT_GT(std::abs(DeltaAngle(clock->EulerAngles().z, 0.f)), 5.f);
    // Tapped while still tilted, the clock must come to rest at its original angle and not at the
    // tilt it had when touched.
    Touch(0.05f, 1.f);
    EXPECT_NEAR(DeltaAngle(clock->EulerAngles().z, 0.f), 0.f, 0.01f);
}

TEST_F(Furniture, ADraggedThingFloatsHome) {
    const auto thing = Put("{BoxCollider: {}, Zelvaro.Drag: {}, ReturnToStartPosition: {_drag: .}}");
    InputFeed::Press(Screen::Size() * 0.5f);
    // The pointer travels in steps with two frames at each, so the drag sees movement and not a
    // single jump.
    for (const float share : {0.5f, 0.6f, 0.8f}) {
        InputFeed::Move(Screen::Size() * share);
        test::RunFrames(2);
    }
    EXPECT_GT(thing->Position().x, 3.f);
    InputFeed::Release();
    test::RunSeconds(1.2f);
    EXPECT_NEAR(thing->Position().x, 0.f, 0.001f);
}
