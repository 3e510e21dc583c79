// Everything that is rubbed: wiping masks, the pixel painter, the cream surface and the present's paper.

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/painting/cream/painting_alpha.h"
#include "game/painting/gift/gift_panel.h"
#include "game/painting/gift/gift_unpacking_controller.h"
#include "game/painting/masks/controller_mask.h"
#include "game/painting/pixels/painting_texture.h"
#include "tests/support/pictures.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using namespace DrawAndErase;
using test::SameColor;

namespace {

// Sprites are red and the camera background is blue, so a single colour at a point tells whether
// the sprite is visible there.
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

class Rubbing : public testing::Test {
protected:
    void SetUp() override { test::Spawn("{at: [0, 0, -10], Camera: {background: '#0000FF'}}"); }

    // The extra keys go into the same object as the renderer, which lets a test place the square
    // or attach the component it needs. The sprite is made at run time and set afterwards.
    static Ref<SceneObject> RedSquare(float units, const std::string& keys = "at: [0, 0]") {
        const auto square = test::Spawn("{SpriteRenderer: {}, " + keys + "}");
        square->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(kRed, units);
        return square;
    }
    // The sprites have to be set before EnableAction. A test that changes them later must call
    // both again, in that order.
    Ref<ControllerMask> Masks(const std::string& settings, std::vector<Ref<SceneObject>> sprites) {
        const auto masks =
            test::Spawn("{from: Painting/Masks, ControllerMask: {" + settings + "}}")->GetComponent<ControllerMask>();
        masks->OnComplete += [this] { ++completions; };
        masks->SetSprites(std::move(sprites));
        masks->EnableAction();
        return masks;
    }
    void Touch(float x, float y) { play.Tap(play.AtWorld({x, y})); }
    static Color At(float x, float y) { return test::ColorAt(*Screen::Capture(), {x, y}); }

    test::PlayDriver play;
    int completions = 0;
};

TEST_F(Rubbing, AnErasedSpriteGoesAtItsThresholdAndNotBefore) {
    // Each dab covers a fifth of the sprite.
    Masks("spriteTarget: Erase, percentToRdy: 0.5, m_BrushSize: 2", {RedSquare(4)});
    // Two dabs on the sprite make about 0.4, short of 0.5. The third, at x = 3, has its centre off
    // the sprite, which ends at 2, and must not tip the balance.
    Touch(-1, -1);
    Touch(1, -1);
    Touch(3, 1);
    play.Wait(1.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(SameColor(At(-1, -1), kBlue));
    EXPECT_TRUE(SameColor(At(1, 1), kRed));

    // A third dab on the sprite brings it to about 0.6, so all of it goes, even (1, 1), which no
    // dab was centred on. The touch after that must not complete it twice.
    Touch(-1, 1);
    Touch(1, -1);
    play.Wait(1.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SameColor(At(1, 1), kBlue));
}

TEST_F(Rubbing, ADrawnSpriteShowsUnderTheFingerHoweverItIsTurned) {
    const auto masks = Masks("spriteTarget: Draw, percentToRdy: 0.1, m_BrushSize: 1.2", {RedSquare(4, "rotation: 90")});
    // A touch while the cameras are off must leave no hole, which is why the centre is still blue
    // further down.
    masks->DisableCameras();
    Touch(0, 0);
    masks->EnableCameras();
    Touch(1.2f, 0);
    Touch(1.22f, 0);
    // The second touch is only 0.02 from the first, too close to add another hole.
    EXPECT_EQ(masks->cameraMasks[0]->m_Holes.size(), 1u);
    // The sprite is turned by 90 degrees, so a hole placed without undoing the turn would open
    // somewhere else than under the finger.
    EXPECT_TRUE(SameColor(At(1.2f, 0), kRed));
    EXPECT_TRUE(SameColor(At(0, 0), kBlue));

    // This dab passes the threshold of 0.1, after which the whole sprite shows, including a point
    // that was never touched.
    Touch(-1, 1);
    play.Wait(1.1f);
    EXPECT_TRUE(SameColor(At(0, -1.5f), kRed));
}

TEST_F(Rubbing, EachSpriteHasAMaskOfItsOwnWhenTheirNumberChanges) {
    const auto left = RedSquare(2, "at: [-3, 0]"), right = RedSquare(2, "at: [3, 0]");
    // With a threshold of 0 a single touch finishes a sprite, so the test depends only on which
    // sprites have been touched.
    const auto masks = Masks("percentToRdy: 0", {left});
    masks->SetSprites({left, right});
    masks->EnableAction();
    Touch(3, 0);
    // The right sprite is done but the left is not, and completion waits for both.
    EXPECT_EQ(completions, 0);
    Touch(-3, 0);
    EXPECT_EQ(completions, 1);

    // Going back to one sprite must not leave the left mask waiting to be rubbed.
    masks->SetSprites({right});
    masks->EnableAction();
    Touch(3, 0);
    EXPECT_EQ(completions, 2);
}

class PixelPainter : public Rubbing {
protected:
    /// A red square of 100 pixels, from -0.5 to 0.5.
    void SetUp() override {
        const auto square = RedSquare(1, "PaintingTexture: {_radius: 10, _percent: 0.05}");
        painter = square->GetComponent<PaintingTexture>();
        // Taken before CreateNewTexture, yet the tests read the results through it, so the painter
        // has to change this very texture.
        picture = square->GetComponent<SpriteRenderer>()->sprite->GetTexture();
        painter->StartTexture();
        painter->CreateNewTexture();
        PaintingTexture::textureProcess += [this] { ++touched; };
        PaintingTexture::textureFinished += [this] { ++completions; };
    }

    Ref<PaintingTexture> painter;
    TexturePtr picture;
    int touched = 0;
};

TEST_F(PixelPainter, PaintsADiscOfVisiblePixelsOnce) {
    picture->SetPixel(49, 49, Color::Clear());
    painter->_paintColor = kBlue;
    painter->ChangeTexture({0, 0});
    painter->ChangeTexture({0, 0});
    // A full disc of radius 10 holds 315 pixels. The cleared one at the centre is skipped, which
    // leaves 314, and the repeated dab adds none.
    EXPECT_EQ(touched, 314);
    EXPECT_EQ(picture->GetPixel(49, 49), Color::Clear());
    // The disc reaches 10 pixels to the left of 49 but not 10 to the right: 39 is painted and 59
    // is not.
    EXPECT_EQ(picture->GetPixel(39, 49), kBlue);
    EXPECT_EQ(picture->GetPixel(59, 49), kRed);

    // The square ends at -0.5, and 0.06 units are 6 pixels, so the centre of the brush is outside.
    // With the centre exactly on the edge it paints again.
    painter->ChangeTexture({-0.56f, 0});
    EXPECT_EQ(picture->GetPixel(0, 49), kRed) << "more than half the brush outside";
    painter->ChangeTexture({-0.5f, 0});
    EXPECT_EQ(picture->GetPixel(0, 49), kBlue);

    painter->_radius = 1;
    EXPECT_EQ(painter->GetColor({0.01f, 0.01f}), Color::Black());
    EXPECT_EQ(painter->GetColor({2, 0}), Color::Clear());
}

TEST_F(PixelPainter, CleaningFinishesOnItsVeryPixel) {
    // The share is taken from the counted pixels: 0.05 of 10,000 gives 500 to clean.
    painter->PixelsCounting();
    painter->ChangeTextureForCleaning({-0.2f, 0});
    EXPECT_EQ(test::VisiblePixels(*picture), 10000 - 315);
    painter->ChangeTextureForCleaning({0.2f, 0});
    painter->ChangeTextureForCleaning({0, 0.3f});
    // The first dab cleans 315, and the second stops after 185 more, in the middle of its disc.
    // The third comes after the end and adds nothing, and finishing has wiped all that was left.
    EXPECT_EQ(touched, 500);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(test::VisiblePixels(*picture), 0);
}

TEST_F(PixelPainter, RevealingCountsEachPixelOnceAndEndsWithTheWholePicture) {
    painter->FillMasParametrsByColor(test::PlainSprite(kBlue), {});
    // Once the picture is emptied, each visible pixel is one that a dab has revealed, so
    // VisiblePixels can be compared with touched.
    painter->SetTextureTransparent();
    painter->ChangeTextureForPainting({-0.2f, 0});
    painter->ChangeTextureForPainting({-0.2f, 0});
    EXPECT_EQ(touched, 315);
    EXPECT_EQ(test::VisiblePixels(*picture), 315);
    // A second disc would make 630, beyond the 500 needed, so the picture is completed up to the
    // corner that no dab reached.
    painter->ChangeTextureForPainting({0.2f, 0});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(picture->GetPixel(99, 99), kBlue);
}

TEST_F(Rubbing, TheBrushSpreadsCreamUntilTheSurfaceIsCovered) {
    const auto surface =
        RedSquare(
            4,
            "tag: Lantern, PolygonCollider: {trigger: true}, PaintingAlpha: {_collider2D: ., _paintingSound: rub_loop}")
            ->GetComponent<PaintingAlpha>();
    const auto brush =
        test::Spawn(R"({children: [{name: Ready, at: [4, 0]}, {name: Brush, at: [7, 0], SpriteRenderer: {},
        BoxCollider: {}, children: [{name: Tip, CircleCollider: {radius: 0.1, trigger: true}, BrushCollisionController: {}}],
        GameHelpers.Brush: {_paintSprite: ., _collisionController: Tip, _paintPosition: Tip, _targetPosition: Ready,
            _takeDownSound: pop, _takeUpSound: pop, _paintingSound: rub_loop, _showSound: whoosh}}]})")
            ->GetComponentInChildren<GameHelpers::Brush>();
    surface->OnPaintingFinished += [this] { ++completions; };
    surface->Initialize();
    play.Step();
    // The brush starts at x = 7 and travels to Ready at x = 4. The wait gives it time to arrive
    // where the next press expects it.
    brush->Show();
    play.Wait(0.6f);

    play.Press(play.AtWorld({4, 0.4f}));
    play.MoveTo(play.AtWorld({1, 0}));
    EXPECT_TRUE(SameColor(At(1, 0), kRed));
    // The cream is spread only near the brush tip: at x = -1 the surface is still see-through and
    // shows the background.
    EXPECT_TRUE(SameColor(At(-1, 0), kBlue));
    EXPECT_EQ(completions, 0);
    play.Scrub(surface, 3);
    play.Release();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SameColor(At(-1.9f, 1.9f), kRed));
}

TEST_F(Rubbing, PaperCompletesOnADragThatPassesItsThreshold) {
    // A tap tears 315 of its 10,000 pixels.
    const auto gift = RedSquare(1, R"(BoxCollider: {}, children: [{name: Scraps, ParticleSystem: {}}],
        GiftUnpackingController: {_boxSprite: ., _collider2D: ., _unpackEffect: Scraps, _removePaperSound: gift_tear, _percent: 7})")
                          ->GetComponent<Grolf::UnpackingGifts::GiftUnpackingController>();
    gift->OnComplete += [this] { ++completions; };
    // Made before Initialize, this touch must tear nothing. The count below confirms it: 630
    // pixels are two taps, not three.
    Touch(0, 0.3f);
    gift->Initialize();
    Touch(-0.3f, 0);
    Touch(0.3f, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(test::VisiblePixels(*gift->GetComponent<SpriteRenderer>()->sprite->GetTexture()), 10000 - 630);
    // Seven percent of 10,000 is 700 pixels. The taps have torn 630, so the drag only has to add a
    // little more to pass it.
    play.Drag(play.AtWorld({0, 0}), play.AtWorld({0, 0.3f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(gift->GetComponent<SpriteRenderer>()->sprite);
}

TEST_F(Rubbing, EachPresentHoldsAnotherToy) {
    const auto panel = test::Spawn("{from: Games/GiftPanel}")->GetComponent<GiftPanel>();
    // The second round opens the same panel again, so closing it has to clear the first toy and
    // move on to the next.
    for (const char* toy : {"teddy", "duck"}) {
        panel->Open();
        play.Step();
        // This rub is too short to open the paper, so the confetti must not be there yet. The
        // longer one below finishes it.
        play.Rub("Paper", 0.3f);
        EXPECT_FALSE(play.Exists("Confetti"));
        play.Rub("Paper", 6);
        EXPECT_TRUE(play.Exists("Confetti"));
        EXPECT_EQ(play.Find("Toy")->GetComponent<SpriteRenderer>()->sprite->Name(), toy);
        play.Tap("CloseGift");
        EXPECT_FALSE(play.Exists("Toy"));
    }
}

}  // namespace
