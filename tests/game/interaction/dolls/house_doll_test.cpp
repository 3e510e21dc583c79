/*
 * Moves a doll about the playroom and checks where she lands, what is heard and what she holds.
 * Tests either call her drag, fall and state components directly or use the simulated pointer,
 * then wait long enough for a fall or pose to settle. The state machine, the drag and the fall act
 * on the same doll, so most cases concern one of them interrupting or repeating another. Heights
 * are measured against kFloor.
 */
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/house/falling_character_on_floor.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/support/scene_test.h"

using namespace engine;
using namespace Game::Character::StateMachine;
using HouseDoll = test::Playroom;

TEST_F(HouseDoll, FallsPastShelvesToTheFloorAndIsHeardOnlyFromAHeight) {
    // The shelf covers x from -2 to 2 and so lies across the drop at x 1. She must pass it and end
    // on the floor.
    test::Spawn("{at: [0, -1.5], BoxCollider: {size: [4, 0.2]}, Placeholder: {_type: Other}}");
    const auto doll = Show(0, {0, 0});
    // As after a seat, when both the drag and the idle state ask for the drop.
    doll->GetComponent<CharacterDrag>()->Interact(true);
    for (const auto& [height, sounds] : {std::pair{3.f, 1}, {0.5f, 0}}) {
        play.ForgetSounds();
        doll->GetComponent<CharacterStateMachine>()->Enter<DragCharacterState>();
        // With this both sources of the drop are active at once, and the landing must still be
        // heard no more than once.
        doll->GetComponent<FallingCharacterOnFloor>()->Interact(true);
        doll->Owner()->SetPositionXY({1, kFloor + height});
        doll->GetComponent<CharacterDrag>()->StopMove(nullptr);
        // The wait grows with the height, 0.65 s for 3 units and 0.15 s for 0.5, so a fall that is
        // too slow fails as well.
        play.Wait(0.2f * height + 0.05f);
        EXPECT_NEAR(doll->Owner()->Position().y, kFloor, 0.02f);
        EXPECT_EQ(play.TimesHeard("SFX_put_character"), sounds);
    }
    EXPECT_EQ(doll->Owner()->Parent()->Name(), "Floor");

    doll->Owner()->SetPositionXY({5, -4.8f});
    doll->GetComponent<FallingCharacterOnFloor>()->OnStopMovingAction();
    play.Wait(1.f);
    EXPECT_NEAR(doll->Owner()->Position().x, 1.f, 0.02f) << "below the floor, she goes back to where she last landed";
}

TEST_F(HouseDoll, CaughtInMidFallOrOnHerWayToBedSheStaysInTheHand) {
    const auto doll = Show(0, {0, 2});
    const auto bed = test::Spawn("{at: [1, 2]}");
    const std::function<void()> journeys[] = {
        [&] { doll->GetComponent<FallingCharacterOnFloor>()->OnStopMovingAction(); },
        [&] { doll->GetComponent<CharacterStateMachine>()->Enter<SleepCharacterState>(bed); }};
    for (const auto& setOff : journeys) {
        setOff();
        // Three frames are enough to set her going but not to let her arrive, so the press catches
        // her on the way.
        play.Step(3);
        play.Press(doll);
        play.MoveTo(play.AtWorld({-2, 1}), 0.05f);
        // Any fall or walk to bed that was not cancelled would have time to finish here and pull
        // her from the hand at y 1.
        play.Wait(1.5f);
        EXPECT_NEAR(doll->Owner()->Position().y, 1.f, 0.05f);
        EXPECT_EQ(doll->CharacterAnimatorController()->Parameter(), AnimatorParameters::Idle2);
        EXPECT_FALSE(play.Heard("SFX_put_character") || play.Heard("SFX_character_to_furniture"));
        play.Release();
        play.Wait(1.5f);
        EXPECT_NEAR(doll->Owner()->Position().y, kFloor, 0.02f);
        // Her proper landing may have made a sound, which must not count against the next journey.
        play.ForgetSounds();
    }
}

TEST_F(HouseDoll, KeepsTheAreasPoseThroughTheReleaseAndIsThenFreeAgain) {
    const auto doll = Show(0, {0, kFloor});
    const auto machine = doll->GetComponent<CharacterStateMachine>();
    machine->CharacterDrag()->Interact(true);
    test::LogCapture log;
    machine->Enter<AreaMiniGameState>(AnimatorParameters::Joi);
    EXPECT_EQ(log.Count("ChangeState = Game.Character.StateMachine.AreaMiniGameState"), 1);
    machine->CharacterDrag()->StopMove(nullptr);
    // Letting go would normally change her state, but the area's pose has to outlast the release.
    // Dragging is off at once and comes back within 0.2 s.
    EXPECT_TRUE(machine->IsIn<AreaMiniGameState>());
    EXPECT_FALSE(machine->CharacterDrag()->IsInteraction());
    play.Wait(0.2f);
    EXPECT_TRUE(machine->CharacterDrag()->IsInteraction());
}

TEST_F(HouseDoll, HoldsOneItemInPlaceOfHerToyEvenThroughAStayInThePanel) {
    const auto doll = Show(0, {0, kFloor});
    const auto hand = doll->Owner()->FindDeep("HandPoint"), toy = doll->Owner()->FindDeep("Toy");
    const auto spawnItem = [](int x) {
        // Doubled braces come out of fmt::format as single ones, and only the x position is filled
        // in.
        return test::Spawn(
            fmt::format("{{at: [{}, -3], SortingGroup: {{layer: Tool}}, CircleCollider: {{radius: 0.3}}, "
                        "Game.Features.DragFeature.Drag: {{}}, FallingObject: {{}}, TakeInHand: {{_pilotPoint: Grip}}, "
                        "children: [{{name: Grip, at: [0.1, -0.2]}}]}}",
                        x));
    };
    const auto cup = spawnItem(4), ball = spawnItem(6);
    play.Drag(cup, play.AtWorld(hand->Position()));
    EXPECT_EQ(cup->Parent(), hand);
    // The item is placed by its Grip and not by its centre, which lies 0.1 and 0.2 units away from
    // it.
    EXPECT_LT(glm::distance(cup->Find("Grip")->Position(), hand->Position()), 0.01f);
    EXPECT_FALSE(toy->IsActiveSelf());

    // The hand is already full, so the ball let go beside it must drop to the floor and leave the
    // cup alone.
    play.Drag(ball, play.AtWorld(Vec2(hand->Position()) + Vec2(0.6f, 0.f)));
    play.Wait(1.f);
    EXPECT_EQ(ball->Parent()->Name(), "Floor");

    // She is put away and brought back. The toy staying hidden shows that she still counts as
    // holding the cup.
    dolls->DisableCharacter(doll->UniqID());
    play.Wait(0.2f);
    Show(0, {-2, kFloor});
    play.Wait(0.2f);
    EXPECT_FALSE(toy->IsActiveSelf());

    // Taking the cup out of her hand gives the toy back, and the cup falls like any other loose
    // item.
    play.Drag(cup, play.AtWorld({3, 0}));
    play.Wait(1.f);
    EXPECT_TRUE(toy->IsActiveSelf());
    EXPECT_NEAR(cup->Position().y, kFloor, 0.02f);
}
