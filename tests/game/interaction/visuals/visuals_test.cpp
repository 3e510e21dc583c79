/*
 * Checks a collection of small visual helpers, each in a scene spawned for it: sorting of whole
 * blocks, jumps, particles, pulses, tints, background cameras, sprites laid out from text, and
 * widgets that fit, hide or restyle their object. Most tests spawn a node, call the helper or let
 * time run, and compare the result with worked-out numbers. Several also check that the helper can
 * restore what it changed.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/interaction/visuals/background_cameras.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/interaction/visuals/load_illustrator_files.h"
#include "game/interaction/visuals/pop_up_particle.h"
#include "game/interaction/visuals/small_utils.h"
#include "game/interaction/visuals/svg_color.h"
#include "game/interaction/visuals/tween_utils.h"
#include "game/interaction/widgets/fitters.h"
#include "game/interaction/widgets/language_font.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

TEST(LayerController, MovesABlockAsOneAndPutsItBack) {
    const auto block =
        test::Spawn("{SpriteRenderer: {order: 3}, children: [{active: false, SpriteRenderer: {order: 9}}]}");
    const auto child = block->Child(0)->GetComponent<SpriteRenderer>();
    LayerController::SetOrderInLayer(block, 20);
    // The lowest order, 3, becomes 20, a shift of 17, so the inactive child goes from 9 to 26.
    EXPECT_EQ(child->sortingOrder, 26);
    LayerController::SetOrderInLayer(block, 20, LayerController::LayerDirection::Max);
    // Max puts the highest order at 20 instead: the child drops from 26 to 20 and the root, 6
    // below it, to 14.
    EXPECT_EQ(LayerController::GetOrderInLayer(block), 14);

    // Added after the block was first moved, so its starting layer has to be remembered later than
    // the others'.
    const auto late = test::Spawn("{SpriteRenderer: {order: 1, layer: Tool}}", block)->GetComponent<SpriteRenderer>();
    LayerController::SetSortingLayerName(block, "UI");
    EXPECT_EQ(late->sortingLayer, SortingLayer::UI);
    LayerController::SetInitialParams(block);
    // Back to the first values, however many changes came between.
    EXPECT_EQ(child->sortingOrder, 9);
    EXPECT_EQ(late->sortingLayer, SortingLayer::Tool);
}

TEST(Effects, AJumpRisesAndLandsExactly) {
    // Zero jumps must still give an arc and not a division by zero or a flat move.
    for (const int jumps : {0, 1, 3}) {
        const auto box = test::Spawn("{at: [1, 1]}");
        TweenExtensions::DoJump(box, {4, 3, 0}, 5.f, jumps, 1.f);
        float highest = 0.f;
        for (int frame = 0; frame < 70; ++frame) {
            test::RunFrames();
            highest = std::max(highest, box->Position().y);
        }
        // Both ends lie at or below y = 3, so a height above 6 can only come from the jump.
        EXPECT_GT(highest, 6.f);
        EXPECT_EQ(box->Position(), Vec3(4, 3, 0));
    }
}

TEST(Effects, HeartsAreReservedAtOnceAndReusedLater) {
    const auto first = PopUpParticle::Play({1, 2, 0}, 0.5f);
    // The first hearts are still waiting out their 0.5 s delay, but they are already taken, so a
    // second call gets another set.
    EXPECT_NE(PopUpParticle::Play({}), first);
    test::RunSeconds(0.6f);
    EXPECT_GT(first->ParticleCount(), 0);
    EXPECT_EQ(first->Owner()->Position(), Vec3(1, 2, 0));
    test::RunSeconds(2.f);
    // By now the first hearts have played out and are handed out again.
    EXPECT_EQ(PopUpParticle::Play({}), first);
}

TEST(Effects, PulsesLeaveTheirObjectAsTheyFoundIt) {
    for (const std::string pulse : {"Zelvaro.Pulsing", "PulsePauseManager"}) {
        const auto button = test::Spawn("{" + pulse + ": {}}");
        // PulsePauseManager starts late in a game that is not paused, hence the long run.
        test::RunSeconds(1.2f);
        EXPECT_GT(button->LocalScale().x, 1.05f) << pulse;
        // Switched off in mid pulse, the object must get its scale of 1 back.
        button->SetActive(false);
        test::RunSeconds(0.2f);
        EXPECT_EQ(button->LocalScale().x, 1.f) << pulse;
    }
}

TEST(Effects, ATintMovesIntoTheMaterial) {
    const auto ball = test::Spawn("{SpriteRenderer: {color: '#FF0000'}, SVGColor: {}}");
    EXPECT_EQ(ball->GetComponent<SVGColor>()->Color(), Color::Hex(0xFF0000));
    // The renderer is left white, since the tint now belongs to SVGColor.
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST(BackgroundCameras, AStripRepeatsAndAViewStaysOnItsBackdrop) {
    const auto set = test::Spawn(R"({children: [{name: End, at: [12, 0]}, {name: Again, at: [2, 0]},
        {name: Strip, Camera: {}, CameraRepeatBackground: {m_Target: End, m_Repeat: Again, m_Speed: 6, m_IsNeedMove: true}},
        {name: Wall, SpriteRenderer: {sprite: common/ui/square, size: [20, 10]}},
        {name: Still, at: [-5, 0], Camera: {}, CameraInitialPosition: {m_BackgroundSprite: Wall, m_FitInBackground: true}}]})");
    test::RunSeconds(1.f);
    // The strip moves 6 units in the second and jumps back once by 10, the distance from End at 12
    // to Again at 2, which gives -4.
    EXPECT_NEAR(set->Find("Strip")->Position().x, 6.f - 10.f, 0.2f);
    // The wall is 20 wide around x = 0, so the left edge of the view comes to rest on the wall's,
    // at -10.
    EXPECT_NEAR(set->Find("Still")->GetComponent<Camera>()->WorldRect().x, -10.f, 0.001f);
}

TEST(LoadIllustratorFiles, LaysPiecesOutRoundTheSecondPosition) {
    Content::AddResource("Test/Piece", "{SpriteRenderer: {}}");
    const auto tool =
        test::Spawn(R"({LoadIllustratorFiles: {positionsJSON: '{a:1124,b:-1024},{a:2048,b:0},{a:2148,b:-100}',
        _sprites: [&piece {template: Test/Piece}, *piece, *piece]}})");
    tool->GetComponent<LoadIllustratorFiles>()->LoadSVGSprites();
    const auto pieces = FindAll<SpriteRenderer>();
    // The second position is the origin. The third is (100, -100) away from it, which at 100 to
    // the unit gives (1, -1).
    const Vec2 places[]{{1, 0}, {0, 0}, {1, -1}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_LT(glm::distance(Vec2(pieces.at(index)->Owner()->Position()), places[index]), 0.001f);
        // Earlier pieces lie in front: the orders run 3, 2, 1.
        EXPECT_EQ(pieces.at(index)->sortingOrder, 3 - index);
    }

    // Again: the same places. Then without the shift, which still finds the shifted places first.
    for (const auto& piece : pieces) Destroy(piece->Owner());
    // Destroy takes effect when frames run; without this the three old pieces would be counted
    // below.
    test::RunFrames();
    const auto layout = tool->GetComponent<LoadIllustratorFiles>();
    layout->LoadSVGSprites();
    layout->SetToCoord();
    const auto twice = FindAll<SpriteRenderer>();
    ASSERT_EQ(twice.size(), 6u);
    // Both calls add three pieces in the same order, so the index wraps round the three places.
    for (int index = 0; index < 6; ++index)
        EXPECT_LT(glm::distance(Vec2(twice.at(index)->Owner()->Position()), places[index % 3]), 0.001f) << index;
}

TEST(LoadIllustratorFiles, StopsAtAPieceThatIsNotANumber) {
    Content::AddResource("Test/Piece", "{SpriteRenderer: {}}");
    const auto tool = test::Spawn(
        "{LoadIllustratorFiles: {positionsJSON: '{a:1024,b:7.5.1},{a:2048,b:0}', _sprites: [{template: Test/Piece}]}}");
    test::LogCapture log;
    tool->GetComponent<LoadIllustratorFiles>()->LoadSVGSprites();
    EXPECT_EQ(log.Count("7.5.1"), 1);
    // The bad number is reported once and no piece is made from it.
    EXPECT_TRUE(FindAll<SpriteRenderer>().empty());
}

TEST(Widgets, AnglesWrap) {
    using Utilities::VectorUtils;
    // Angles above 180 are brought down: 540 becomes 180 and 190 becomes -170. Those below -180
    // are left as they are.
    for (const auto& [angle, wrapped] : {std::pair{540.f, 180.f}, {190.f, -170.f}, {-270.f, -270.f}})
        EXPECT_EQ(VectorUtils::WrapAngle(angle), wrapped);
    EXPECT_EQ(VectorUtils::UnwrapAngle(-90.f), 270.f);
    // Two equal points have no direction between them; the answer is 0.
    EXPECT_EQ(VectorUtils::GetAngleToTarget2D(Vec3(1.f), Vec3(1.f)), 0.f);
}

TEST(Widgets, AnIconIsFittedByItsStandInSprite) {
    const auto icon = test::Spawn(
        "{SVGImageCustom: {sprite: common/ui/square, m_OverrideSprite: common/ui/bar_back}, UI.FitSVGImageNativeSize: "
        "{}}");
    icon->GetComponent<UI::FitSVGImageNativeSize>()->Fit();
    // This is the size of the override sprite, which takes precedence over the icon's own.
    EXPECT_EQ(icon->GetComponent<RectTransform>()->SizeDelta(), Vec2(85.f, 34.f));
}

TEST(Widgets, StoredKeysSwitchObjectsOff) {
    Prefs::SetInt("Seen", 1);
    // The flag tells whether the object stays on. The last case names no key at all, and there the
    // component leaves its object alone.
    const std::pair<std::string, bool> cases[]{{"DisableIfHasStoredKey: {StoredKey: Seen}", false},
                                               {"DisableIfHasStoredKey: {StoredKey: New}", true},
                                               {"DisableIfHasntStoredKey: {StoredKey: New}", false},
                                               {"DisableIfHasntStoredKey: {}", true}};
    for (const auto& [component, stays] : cases)
        EXPECT_EQ(test::Spawn("{" + component + "}")->IsActiveSelf(), stays) << component;
}

TEST(Widgets, OnlyRussianHasAFontOfItsOwn) {
    const auto label = test::Spawn("{Text: {text: Hi}, LangugeFont: {}}");
    // German comes second to show that the label goes back to the default font after Russian.
    for (const auto& [language, font] :
         {std::pair{Languages::Language::Russian, "regular"}, {Languages::Language::German, "default"}}) {
        label->GetComponent<LangugeFont>()->SetFont(language);
        EXPECT_EQ(label->GetComponent<Text>()->style.GetFont().Name(), font);
    }
}

}  // namespace
