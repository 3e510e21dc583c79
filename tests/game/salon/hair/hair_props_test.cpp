/*
 * Plays short care stages on spawned scenes and counts the static events they raise. The foam test
 * touches a blob directly, the dye test drags a brush as a player would, and the dryer test
 * switches a drop off by hand. Both stages run under a SceneController that lists its own object
 * as the stage, so OnCompleteLevel tells when one is over.
 */
#include "game/salon/hair/hair_props.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/flow/container/di_container.h"
#include "game/interaction/stages/scene_controller.h"
#include "game/salon/hair/washing_stages.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(HairFoam, ASecondTouchDoesNotStuntAGrowingBlob) {
    const auto blob = test::Spawn("{from: Care/HairFoam, scale: 1}");
    int counted = 0;
    Bubbles::OnEnterShampoo += [&] { ++counted; };
    // The touches are two frames apart, so the second arrives while the blob is still growing. It
    // must neither count again nor stop the growth short of full scale.
    for (int touch = 0; touch < 2; ++touch) {
        test::RunFrames(2);
        blob->GetComponent<Bubbles>()->ActiveBubble();
    }
    test::RunSeconds(1.f);
    EXPECT_NEAR(blob->LocalScale().x, 1.f, 0.11f);
    EXPECT_EQ(counted, 1);
}

TEST(HairDye, TheSimpleStageColoursOnlyWhileTheBrushIsInTheHair) {
    test::PlayDriver play;
    const auto set = test::Spawn(R"(
        SceneController: {_stage: [.]}
        HairColorState: {_instrumentPanel: Tray, _targetPoint: Tray, _progressBarStandart: Bar, _brush: Brush,
                         _hairFront: Hair, _hairBack: Hair, _colorFront: "#FF0000", _colorBack: "#FF0000"}
        children:
          - {at: [0, 0, -10], Camera: {}}
          - {name: Hair, SpriteRenderer: {}, CircleCollider: {radius: 2, trigger: true}, BrushArea: {}}
          - {name: Bar, from: Care/Bar, ProgressBarStandart: {_image: Fill, _target: .}}
          - {name: Tray, at: [5, 0], children: [{name: Brush, from: Care/Tool, Zelvaro.HairSalon.Brush: {}}]})");
    int ends = 0;
    SceneController::OnCompleteLevel += [&] { ++ends; };
    set->GetComponent<SceneController>()->Play();
    // Progress adds up over strokes: one stroke of 2.2 seconds leaves the stage open, and a second
    // one ends it. The 3 seconds after the first release must not complete it, because the brush
    // is out of the hair by then.
    for (const int expectedEnds : {0, 1}) {
        play.Press("Brush");
        play.MoveTo("Hair");
        play.Wait(2.2f);
        play.Release();
        play.Wait(3.f);
        EXPECT_EQ(ends, expectedEnds);
    }
    EXPECT_EQ(set->Find("Hair")->GetComponent<SpriteRenderer>()->color, Color::Hex(0xFF0000));
}

TEST(HairDryer, HumsFromTheFirstDropItBlowsAwayEvenWhenThatIsTheLast) {
    test::PlayDriver play;
    play.Start();
    const auto set = test::Spawn(R"(
        SceneController: {_stage: [.]}
        FanState: {_instrumentPanel: Tray, _targetPoint: Tray, _progressBarStandart: Bar, _drops: [Drop]}
        children:
          - {name: Drop, from: Care/Drop}
          - {name: Bar, from: Care/Bar, ProgressBarStandart: {_image: Fill, _target: .}}
          - {name: Tray})");
    // The scene is spawned directly, so the dependencies are injected here by hand, before Play
    // starts the stage.
    DiContainer::Container().TryInjectInto(set->GetComponent<FanState>());
    int ends = 0;
    SceneController::OnCompleteLevel += [&] { ++ends; };
    const auto drop = set->Find("Drop")->GetComponent<Drop>();
    drop->EnableDrop();
    set->GetComponent<SceneController>()->Play();
    // This is the sole drop, so removing it completes the stage at once. The hum must have started
    // even so.
    drop->DisableDrop();
    play.Wait(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(play.Heard("SFX_dryer_loop"));
}
