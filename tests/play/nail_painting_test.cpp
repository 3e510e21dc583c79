/*
 * Paints nails by touch and judges the result by its pixels, read from the working nail's texture,
 * from the pictures on the hand or from a capture of the screen. The fixture opens the scene and
 * waits until the tools can be reached; a test then chooses a tool, strokes in world units and may
 * go back to the hand, which brings up the question of copying to all nails. The drawing tests
 * compare each economical frame with a plain drawing of the whole scene, pixel for pixel. The last
 * test stands apart from the fixture, because it must start the game afresh for every kill.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/encoding.h"
#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/house/diamonds/resource.h"
#include "game/painting/nails/nails_state_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/nails/paint_screen_saver_controller.h"
#include "tests/play/steps/hand_watcher.h"
#include "tests/support/kill_sweep.h"
#include "tests/support/pictures.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using namespace NailsPaint;
using test::SameColor;

namespace {

// Pink is what a stroke leaves before any item has been tapped, and several tests count on that.
constexpr Color kPink = Color::Hex(0xFF5C9E), kBlue = Color::Hex(0x409BF5), kGreen = Color::Hex(0x55CF62);

class NailPainting : public testing::Test {
protected:
    void SetUp() override {
        play.Start("Paint");
        UntilNailIsOpen();
    }

    // The tools can be reached once the view has come in on a nail, so this also serves for every
    // later return from the hand.
    void UntilNailIsOpen() { play.UntilReachable("Mechanics/Polish"); }
    // With no item named, the tool keeps the one it has. The wait lets its own items come up
    // before one is tapped.
    void Choose(const std::string& mechanic, const std::string& item = "") {
        play.Tap("Mechanics/" + mechanic);
        play.Wait(0.4f);
        if (!item.empty()) play.Tap("Items/" + item);
    }
    void Stroke(Vec2 from, Vec2 to, float seconds = 0.3f) { play.Drag(play.AtWorld(from), play.AtWorld(to), seconds); }
    // "Ok" copies this nail to all the others, "Cancel" keeps the paint on this one alone. The
    // last second lets the view settle on the hand, so that arrows and bin can be tapped next.
    void BackToHand(const std::string& answer) {
        play.UntilReachable("BackToHand");
        play.Tap("BackToHand");
        Answer("ApplyToAll/" + answer);
        play.Wait(1);
    }
    void Answer(const std::string& button) {
        play.UntilReachable(button);
        play.Wait(0.3f);  // the question is still popping up
        play.Tap(button);
    }

    /// The paint on the working nail, or on one of the hand.
    static const Texture& Picture() { return *Nails().GetCurrentGameNail()->ColorSprite->sprite->GetTexture(); }
    static const Texture& HandPicture(int nail) { return *Nails().GetOneNailPaintedSprite(nail)->GetTexture(); }
    static Color PaintAt(Vec2 world, const Texture& picture = Picture()) {
        // The picture has 40 pixels to a world unit with the origin at its middle, and its rows
        // rise with y: (-1, 2) is pixel (216, 336). Points from -6.4 to just under 6.4 lie inside
        // its 512 pixels.
        const Vec2i pixel(world * 40.f + 256.f);
        return picture.GetPixel(pixel.x, pixel.y);
    }
    static int PixelsOffTheNail(const Texture& picture) {
        const SpritePtr shape = Sprite::Load("nails/painted_hand/bare");
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                // Each pixel is measured from the middle of the picture, 255.5, and looked up in
                // the bare nail's own scale around its pivot. The factor 0.99 draws the lookup one
                // percent inwards, so paint right at the rim is not counted as spilt.
                const Vec2i onShape((Vec2(x, y) - 255.5f) / 80.f * 0.99f * shape->PixelsPerUnit() + shape->Pivot());
                count += picture.GetPixel(x, y).a > 0 && shape->GetTexture()->GetPixel(onShape.x, onShape.y).a == 0;
            }
        return count;
    }
    // Unlike PaintAt this sees the finished frame, with the finger, the masks and whatever lies
    // over the paint.
    static Color OnScreen(Vec2 world) { return test::ColorAt(*Screen::Capture(), world); }

    test::PlayDriver play;
};

TEST_F(NailPainting, EachToolLeavesItsOwnMarkAndOnlyOnTheNail) {
    struct Tool {
        const char *mechanic, *item, *sound;
        Color color;
        float y;
    };
    // Every tool has a height of its own, so that its marks are looked for where no other stroke
    // was centred.
    for (const Tool& tool : {Tool{"Gradients", "Gradient2", "SFX_nail_painting_loop", Color::Hex(0x43BDF0), 0},
                             Tool{"Polish", "Green", "SFX_nail_painting_loop", kGreen, 2.6f},
                             Tool{"Spray", "Red", "SFX_nail_spray_loop", Color::Hex(0xF23B4B), -3},
                             Tool{"Ribbons", "Ribbon0", "SFX_nail_spray_loop", Color::Hex(0xFFD45E), 1},
                             Tool{"Glitter", "Glitter5", "sfx_apply_shine", Color::Hex(0x6FD6BE), -1}}) {
        SCOPED_TRACE(tool.mechanic);
        Choose(tool.mechanic, tool.item);
        // Two pairs of tools share a loop, so a sound left from the tool before would let this one
        // pass in silence.
        play.ForgetSounds();
        Stroke({-4.2f, tool.y}, {4.2f, tool.y}, 2);
        EXPECT_TRUE(play.Heard(tool.sound));
        int inItsColour = 0;
        // About eighty points are tried and a little over ten must match, because some tools leave
        // scattered marks and not a solid band. Opacity is set aside, so thin paint of the right
        // colour counts too.
        for (float x = -2; x < 2; x += 0.05f)
            inItsColour += SameColor(PaintAt({x, tool.y}).WithAlpha(1), tool.color, 0.04f) ? 1 : 0;
        EXPECT_GT(inItsColour, 10);
        EXPECT_EQ(PixelsOffTheNail(Picture()), 0);
    }
    // The green band was laid second and must still show after three more tools have been used.
    EXPECT_TRUE(SameColor(OnScreen({0, 2.6f}), kGreen));
    // This point lies beside the nail on the line of the gradient stroke, which ran out as far as
    // 4.2.
    EXPECT_TRUE(SameColor(OnScreen({3.7f, 0}), Color::Hex(0xFFDDC2), 0.12f)) << "the finger stays clean";
}

TEST_F(NailPainting, TheFirstStrokesAreUntouchedByTwentyMore) {
    Stroke({-1, 2.5f}, {1, 3});
    Choose("Spray", "Blue");
    Stroke({-2, 1.5f}, {2, 1.5f});
    // A copy is needed, as Picture() refers to the texture that the next strokes go on painting.
    const TexturePtr before = Picture().Copy();
    Choose("Polish", "Green");
    for (int i = 0; i < 20; ++i) Stroke({-2, -3}, {2, -3}, 0.1f);

    const size_t upperHalf = Picture().Pixels().size() / 2;
    // Rows rise with y, so the last half of the pixels is the nail above the middle. The twenty
    // strokes at -3 must not change a single one of them.
    EXPECT_TRUE(std::ranges::equal(Picture().Pixels().last(upperHalf), before->Pixels().last(upperHalf)));
    // The first stroke passes 2.75 here, so this point is near the upper edge of its band and
    // clear of the blue at 1.5.
    EXPECT_TRUE(SameColor(PaintAt({0, 3.4f}), kPink));
    // Finished strokes become part of the picture and leave no objects behind, however many there
    // were.
    EXPECT_EQ(play.Find("Strokes")->ChildCount(), 0);
}

TEST_F(NailPainting, UnderAMovingFingerTheScreenIsWhatAWholeDrawingShows) {
    // The main camera draws again only what changed, over what it kept of the frames before.
    const auto sameAsWhole = [&] {
        const TexturePtr kept = Screen::Capture();
        return std::ranges::equal(kept->Pixels(), test::PlainCapture()->Pixels());
    };
    for (const char* mechanic : {"Polish", "Spray", "Gradients"}) {
        SCOPED_TRACE(mechanic);
        Choose(mechanic);
        // This fills the kept picture before the press, so already the first frame of the stroke
        // is drawn over an older one.
        Screen::Capture();
        play.Press(play.AtWorld({-2, 2}));
        for (int frame = 1; frame <= 12; ++frame) {
            play.MoveTo(play.AtWorld({-2 + frame * 0.35f, 2 - frame * 0.3f}), test::PlayDriver::kFrameSeconds);
            ASSERT_TRUE(sameAsWhole()) << "at frame " << frame << " of the stroke";
        }
        play.Release();
        EXPECT_TRUE(sameAsWhole()) << "as the stroke became paint";
        play.Wait(0.5f);
        EXPECT_TRUE(sameAsWhole()) << "once it had settled";
    }
}

// A window draws again only what changed since its last frame, into a back buffer that keeps its pixels or into a
// picture kept for a window that swaps. Either way every frame of a stroke, its press and its lift, shows what a whole
// drawing shows, every picture drawn whole, though masks are taken out and put in again around the paint and the nail's
// picture is painted anew.
TEST_F(NailPainting, AWindowShowsEveryFrameOfAStrokeAsAWholeDrawingDoes) {
    const Vec2 size = Screen::WindowSize();
    const RenderTexture window(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const bool copying : {true, false})
        for (const char* mechanic : {"Polish", "Spray", "Gradients"}) {
            SCOPED_TRACE(std::string(mechanic) + (copying ? ", copying what changed" : ", swapping"));
            Choose(mechanic);
            // What was kept belongs to the round before. It is dropped and the window painted once
            // uncounted, so that the first counted frame has a picture to build on.
            ScenePainter::Shared().ForgetWindowPicture();
            ScenePainter::Shared().PaintWindow(copying, true, &window);
            int frames = 0, differing = 0;
            const auto frame = [&](auto step) {
                step();
                ScenePainter::Shared().PaintWindow(copying, false, &window);
                const TexturePtr whole = test::PlainCapture();
                ++frames;
                // Differences are added up and judged at the end, so one bad frame does not hide
                // how many others differ. Each stroke gives 13 frames: a press, eight moves, a
                // lift and three at rest, which makes 26 for the two.
                differing += !std::ranges::equal(Gpu::Read(window)->Pixels(), whole->Pixels());
            };
            for (const float height : {2.f, 0.5f}) {
                frame([&] { play.Press(play.AtWorld({-2, height})); });
                for (int moved = 1; moved <= 8; ++moved)
                    frame([&] {
                        play.MoveTo(play.AtWorld({-2 + moved * 0.5f, height - moved * 0.2f}),
                                    test::PlayDriver::kFrameSeconds);
                    });
                frame([&] { play.Release(); });
                for (int still = 0; still < 3; ++still) frame([&] { play.Step(); });
            }
            EXPECT_EQ(differing, 0) << "of " << frames << " frames";
        }
}

// On the way out to the hand the view widens under the loupe, whose mask holds the fingertip, the nail and its paint,
// and the question comes up over all of it; then the next nail comes in. Every frame, drawn leaving out what opaque
// pictures hide, inside the masks too, shows what drawing every picture whole shows.
TEST_F(NailPainting, TheWaysOutAndInShowWhatDrawingEveryPictureWholeShows) {
    // Turned off so that the comparison is about leaving out hidden pictures, and not about pixels
    // kept from earlier frames.
    Camera::Main()->keepsStill = false;
    int frames = 0, differing = 0;
    const auto frame = [&] {
        const TexturePtr leavingOut = Screen::Capture();
        const TexturePtr whole = test::PlainCapture();
        ++frames;
        differing += !std::ranges::equal(leavingOut->Pixels(), whole->Pixels());
    };
    Stroke({-2, 0}, {2, 0});
    play.UntilReachable("BackToHand");
    play.Tap("BackToHand");
    const auto until = [&](const std::string& target) {
        // Every frame on the way is compared, and after 300 the search gives up, so a button that
        // does not come fails the test and does not hang it.
        for (int step = 0; step < 300 && !play.CanReach(target); ++step) {
            play.Step();
            frame();
        }
        return play.CanReach(target);
    };
    ASSERT_TRUE(until("ApplyToAll/Cancel"));
    const int out = frames;
    Answer("ApplyToAll/Cancel");
    ASSERT_TRUE(until("Over2/Arrow"));
    play.Tap("Over2/Arrow");
    // Counted from here, so the frames between the answer and the arrow do not pass for frames of
    // the way in.
    const int before = frames;
    ASSERT_TRUE(until("Mechanics/Polish"));
    // A way over before a frame of it was compared would compare nothing of it.
    EXPECT_GT(out, 10) << "frames of the way out";
    EXPECT_GT(frames - before, 10) << "frames of the way in";
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
}

TEST_F(NailPainting, NoFrameOfTheNextGradientStrokeFillsMoreThanAFewScreens) {
    // Each stroke is baked into the nail beneath the gradient as it ends: what lies below the paint is mended there,
    // not made again whole as the next stroke begins.
    const auto screens = [](auto step) {
        const double before = Gpu::FilledPixels();
        step();
        // The capture makes the frame be drawn; without it the step would fill nothing that could
        // be measured. The result is in whole windows, so 2 means each pixel was filled twice on
        // average.
        Screen::Capture();
        return (Gpu::FilledPixels() - before) / (Screen::WindowSize().x * Screen::WindowSize().y);
    };
    Choose("Gradients");
    // A few quiet frames first, so the cost of settling after the choice of tool is not charged to
    // a stroke.
    for (int frame = 0; frame < 8; ++frame) screens([&] { play.Step(); });
    for (const float height : {2.f, -1.f, 1.f}) {
        std::vector<double> fills{screens([&] { play.Press(play.AtWorld({-2, height})); })};
        for (int frame = 1; frame <= 12; ++frame)
            fills.push_back(screens([&] {
                play.MoveTo(play.AtWorld({-2 + frame * 0.35f, height - frame * 0.1f}), test::PlayDriver::kFrameSeconds);
            }));
        // The frame in which the stroke becomes paint is drawn but not measured; the limit is for
        // the press and the twelve moves.
        play.Release();
        Screen::Capture();
        // The first one takes the gradient itself out of what was kept while nothing moved.
        if (height != 2) {
            EXPECT_LE(std::ranges::max(fills), 3.2) << "in the stroke at " << height;
        }
    }
    // Filling little is worth nothing if the picture is wrong, so the end is still compared with a
    // whole drawing.
    EXPECT_TRUE(std::ranges::equal(Screen::Capture()->Pixels(), test::PlainCapture()->Pixels()));
}

TEST_F(NailPainting, SmudgingDragsOneColourIntoAnother) {
    Stroke({-2, 2}, {2, 2});
    play.Tap("Items/Blue");
    Stroke({-2, -2}, {2, -2});
    Choose("Smudge");
    // The finger goes from the pink band over bare nail to the blue one. At the middle, unpainted
    // until now, pink must have been carried down two units, while the blue 1.5 to the side of the
    // path stays as it was.
    Stroke({0, 2}, {0, -4});
    EXPECT_TRUE(SameColor(PaintAt({0, 0}), kPink, 0.05f));
    EXPECT_TRUE(SameColor(PaintAt({1.5f, -2}), kBlue));
    EXPECT_TRUE(play.Heard("sfx_mix_varnishes"));
}

TEST_F(NailPainting, ManyShortSmudgesDoNotWearTheToolOut) {
    Stroke({-2, 2}, {2, 2});
    play.Tap("Items/Blue");
    Stroke({-2, -2}, {2, -2});
    Choose("Smudge");
    // The eight taps fall in turn on pink and on blue. The drag after them must still carry pink
    // from 2 down to 0.6, over bare nail.
    for (int i = 0; i < 8; ++i) play.Tap(play.AtWorld({-1.5f, i % 2 == 0 ? 2.f : -2.f}));
    Stroke({1, 2}, {1, -0.5f});
    EXPECT_TRUE(SameColor(PaintAt({1, 0.6f}), kPink, 0.05f));
}

TEST_F(NailPainting, AGradientShowsOnlyWhereItWillStay) {
    Choose("Gradients", "Gradient2");
    // Read after the gradient is chosen, so that choosing it is not what makes the difference.
    const Color bare = OnScreen({0, 0});
    // Begun this far out, the stroke leaves no gradient at the middle although it ends on the
    // nail, and the screen must not promise one.
    Stroke({-6.5f, 0}, {1, 0});
    EXPECT_TRUE(SameColor(OnScreen({0, 0}), bare));
    // A stroke that does paint comes between, to show that the tool works and that paint already
    // on the nail does not let the next outside stroke show.
    Stroke({0, -3.5f}, {1, -3.5f});
    Stroke({-6.5f, 0}, {1, 0});
    EXPECT_TRUE(SameColor(OnScreen({0, 0}), bare));
    EXPECT_GT(PaintAt({0.5f, -3.5f}).a, 0.9f);
}

TEST_F(NailPainting, TheSpongeWipesTheNailClearHoweverOftenItWasPickedBefore) {
    play.Rub(Nails().GetCurrentGameNail(), 3);
    // Going back and forth picks the cleaner twice, which must not change how it works afterwards.
    for (const char* mechanic : {"Smudge", "Cleaner", "Smudge", "Cleaner"}) Choose(mechanic);
    const int painted = test::VisiblePixels(Picture());
    Stroke({0, 0}, {1, 0});
    EXPECT_EQ(test::VisiblePixels(Picture()), painted) << "a bare finger wipes nothing";

    // One pass wipes the middle, yet the nail does not count as clear while paint is left
    // elsewhere.
    play.Drag("Sponge", play.AtWorld({0, 0}));
    EXPECT_EQ(PaintAt({0.5f, 0}).a, 0);
    EXPECT_FALSE(Nails().GetCurrentNailClearState());
    play.Wait(0.3f);
    // The sponge is held down through the whole scrub and let go only afterwards, as the finger
    // alone wipes nothing.
    play.Press("Sponge");
    play.Scrub(Nails().GetCurrentGameNail(), 4);
    play.Release();
    EXPECT_EQ(test::VisiblePixels(Picture()), 0);
    EXPECT_TRUE(Nails().GetCurrentNailClearState());
    Choose("Stickers");
    EXPECT_FALSE(play.Exists("Sponge"));
}

TEST_F(NailPainting, ThePaletteMixesAColourAndTakesNoPaint) {
    const auto palette = play.Find("Palette");
    // The closed palette has no size, so it is opened by hand here to let a tap reach it early,
    // and closed again before it is opened in the proper way.
    palette->SetLocalScale(Vec3(1));
    play.Tap(play.AtWorld(Vec2(palette->Position())));  // before it has an item to colour
    palette->SetLocalScale(Vec3(0));

    play.Tap("Items/Mix");
    play.Wait(0.3f);
    Stroke(Vec2(palette->Position()) + Vec2(-1.6f, 2), Vec2(palette->Position()) + Vec2(0.3f, 0.25f));
    // The drag over the palette mixes a colour and must leave the nail beneath unpainted.
    EXPECT_FALSE(Nails().GetCurrentNailHasChangeState());
    play.Tap("Palette/Controls/Done");
    play.Wait(0.3f);
    Stroke({-1, 0}, {1, 0});
    // The colour comes from where the finger ended on the palette, hence the wider tolerance.
    EXPECT_TRUE(SameColor(PaintAt({0, 0}), Color::Hex(0x3FD65F), 0.08f));
}

TEST_F(NailPainting, DecorationsMovePinchTwistAndEndUpInThePicture) {
    const auto frames = play.Find("Frames");
    Choose("Stones", "Stone1");
    const auto stone = frames->Child(0);
    Stroke({0, 0}, {-1, 2});
    EXPECT_LT(glm::distance(Vec2(stone->Position()), Vec2(-1, 2)), 0.05f);
    // The fingers close to 0.3 of their distance and turn by 60 degrees in one gesture, so size
    // and angle must both follow.
    play.Pinch(stone, 0.3f, 60);
    EXPECT_LT(stone->LocalScale().x, 0.95f);
    EXPECT_NEAR(stone->EulerAngles().z, 60, 10);

    Choose("Stickers", "Sticker2");
    // This starts right on the stone and would carry it to x = 1 if it still answered to touch.
    Stroke({-1, 2}, {1, 2});
    EXPECT_LT(stone->Position().x, 0) << "stones sleep while stickers are chosen";
    // With the stone and the first sticker these taps would make nine, but the count stops at six.
    for (int i = 0; i < 7; ++i) play.Tap("Items/Sticker3");
    EXPECT_EQ(frames->ChildCount(), 6);
    // Dragged this far down a sticker is taken away, which leaves five and makes room for another.
    Stroke({0, 0}, {0, -5.2f});
    EXPECT_EQ(frames->ChildCount(), 5);
    // Moved to the side it stays: five and one more make six. Had it been taken away too, there
    // would be five.
    Stroke({0, 0}, {3.2f, 0});
    play.Tap("Items/Sticker3");
    EXPECT_EQ(frames->ChildCount(), 6);

    Choose("Stencils", "Stencil2");
    // The second stencil takes the place of the first, so six decorations become seven and not
    // eight.
    play.Tap("Items/Stencil0");
    play.Tap("Items/Sky");
    EXPECT_EQ(frames->ChildCount(), 7);
    BackToHand("Cancel");
    // On the way back the decorations are printed into the nail's picture and their objects
    // removed. Where the stone lay, the picture is now opaque.
    EXPECT_EQ(frames->ChildCount(), 0);
    EXPECT_TRUE(SameColor(PaintAt({0, 0}, HandPicture(0)), kBlue));
    EXPECT_EQ(PaintAt({-1, 2}, HandPicture(0)).a, 1);
    EXPECT_EQ(PixelsOffTheNail(HandPicture(0)), 0);
}

TEST_F(NailPainting, AStickerPulledOutOfItsPanelStaysWhereItIsLetGoOnTheNail) {
    const auto frames = play.Find("Frames");
    Choose("Stickers");
    play.Drag("Items/Sticker1", play.AtWorld({1, 2}));
    ASSERT_EQ(frames->ChildCount(), 1);
    EXPECT_LT(glm::distance(Vec2(frames->Child(0)->Position()), Vec2(1, 2)), 0.05f);
    play.Drag("Items/Sticker2", play.AtWorld({-7, -3}));
    EXPECT_EQ(frames->ChildCount(), 1) << "let go beside the nail, it is thrown away";
    Choose("Polish");
    // The same gesture with a colour must not make a decoration.
    play.Drag("Items/Blue", play.AtWorld({0, 0}));
    EXPECT_EQ(frames->ChildCount(), 1);
}

TEST_F(NailPainting, ANailIsCopiedToAllComesBackUnderTheLoupeAndIsCleared) {
    Stroke({-2, 0}, {2, 0});
    BackToHand("Ok");
    EXPECT_EQ(play.TimesHeard("sfx_all_nails"), 1);
    // Both sides of the copy are checked: what the hand shows and what each nail's record says.
    for (const auto& nail : Nails().GetGameNails()) {
        EXPECT_TRUE(SameColor(OnScreen(Vec2(nail->Owner()->Position())), kPink));
        EXPECT_TRUE(nail->record->IsColored);
    }

    play.Tap("Over3/Arrow");
    UntilNailIsOpen();
    play.Tap("Items/Blue");
    Stroke({-2, -2.5f}, {2, -2.5f});
    // The copied paint came along into the close view, where the new blue stroke lies below it.
    EXPECT_TRUE(SameColor(PaintAt({0, 0}), kPink));
    BackToHand("Cancel");
    // Pictures on the hand count from 0. Only the nail that was opened has the blue, and its
    // neighbour keeps just the pink copy.
    EXPECT_TRUE(SameColor(PaintAt({0, -2.5f}, HandPicture(3)), kBlue));
    EXPECT_EQ(PaintAt({0, -2.5f}, HandPicture(2)).a, 0);

    play.Tap("Bin");
    Answer("ClearAll/Ok");
    EXPECT_TRUE(Nails().CheckIsAllNailsIsClear());
    play.Tap("Nails/Little");
    UntilNailIsOpen();
    EXPECT_TRUE(SameColor(OnScreen({0, 0}), Color::Hex(0xFFE6E6)));

    const auto store = play.Find<PaintScreenSaverController>();
    // Clearing the hand leaves the stored picture as it was. The stored names count from 1, so
    // nail 3 of the hand is "0_Nail_4" here.
    EXPECT_TRUE(SameColor(PaintAt({0, -2.5f}, *store->GetSavedSprite("0_Nail_4", {}, 80)->GetTexture()), kBlue));
    for (const char* rubbish : {"", "not Base64!", "bm90IGEgcGljdHVyZQ=="}) {
        Prefs::SetString("0_Nail_4", rubbish);
        // A stored text that makes no picture gives no sprite, which callers can test for.
        EXPECT_FALSE(store->GetSavedSprite("0_Nail_4", {}, 80));
    }
}

TEST_F(NailPainting, CopyingCanBeAskedForAgainUntilTheNextNailIsChosen) {
    Stroke({-2, 0}, {2, 0});
    BackToHand("Cancel");
    // Having said no to the question does not use up the offer: the button brings it back for the
    // same nail.
    play.Tap("CopyToAll");
    Answer("ApplyToAll/Ok");
    EXPECT_TRUE(SameColor(PaintAt({0, 0}, HandPicture(4)), kPink));

    play.Tap("Over2/Arrow");
    play.Tap("CopyToAll");
    // Once another nail is on its way in, there is nothing to copy from the last one and no
    // question comes up.
    EXPECT_FALSE(play.Exists("ApplyToAll"));
}

TEST_F(NailPainting, ClearingDuringAZoomConfusesNothing) {
    play.UntilReachable("BackToHand");
    play.Tap("BackToHand");
    play.UntilReachable("Bin");
    // The bin is tapped while the question of copying is due. Only that question may come up, or
    // two would wait for an answer at once.
    play.Tap("Bin");
    Answer("ApplyToAll/Cancel");
    EXPECT_FALSE(play.Exists("ClearAll"));

    play.Tap("Over2/Arrow");
    play.Tap("Bin");
    Answer("ClearAll/Cancel");
    // A second nail is asked for directly while the first choice is under way. The first one wins,
    // so the nail that opens is Nail_3.
    Arrow::tapOn(4);
    UntilNailIsOpen();
    EXPECT_TRUE(FindAll<Arrow>().empty());
    // Inactive ones are included, so a nail made twice and then hidden would still be noticed.
    EXPECT_EQ(FindAll<GameNail>(Inactive::Include).size(), 6u);
    EXPECT_EQ(Nails().GetCurrentNailType(), NailType::Nail_3);
}

TEST_F(NailPainting, FinishingPaysOnceAndReturnsToTheSalon) {
    Stroke({-2, 0}, {2, 0});
    BackToHand("Ok");
    play.Tap("Finish");
    // Finishing a second time while the way out has already begun must not pay again.
    PaintSceneController::Instance()->FinishLevel();
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), 110);
    EXPECT_TRUE(GetService<ITaskService>()->TaskCompleted());
    play.UntilScene("BeautySalonRework");
}

TEST_F(NailPainting, OnTheFirstVisitTheNarratorNamesTheGreenButtonOnlyOnceTheQuestionIsAnswered) {
    Stroke({-2, 0}, {2, 0});
    play.UntilReachable("BackToHand");
    play.Tap("BackToHand");
    play.UntilReachable("ApplyToAll/Cancel");
    play.Wait(5.f);
    // Five seconds with the question open are given for the narrator to speak too early. After the
    // answer the same time must be enough.
    EXPECT_FALSE(play.Heard("hint_nails_done"));
    play.Tap("ApplyToAll/Cancel");
    play.Wait(5.f);
    EXPECT_TRUE(play.Heard("hint_nails_done"));
}

TEST_F(NailPainting, TheHintHandLeadsThroughAllItsStepsAndThenStaysAway) {
    const test::LogCapture log;
    const auto hintsAfterAPause = [&] {
        // The hand waits for a pause before it shows itself, so each check rests a little longer
        // than that. The count runs on through the test, and each deed may add just one.
        play.Wait(2.2f);
        return log.Count("Get Finger");
    };
    EXPECT_EQ(hintsAfterAPause(), 1);
    Stroke({-2, 0}, {2, 0});
    EXPECT_EQ(hintsAfterAPause(), 2);
    Choose("Stickers");
    EXPECT_EQ(hintsAfterAPause(), 3);
    play.Tap("Items/Sticker0");
    EXPECT_EQ(hintsAfterAPause(), 4);
    Stroke({0, 0}, {0, 1});
    EXPECT_EQ(hintsAfterAPause(), 5);
    play.Pinch(play.AtWorld({0, 1}), 1.5f);
    EXPECT_EQ(hintsAfterAPause(), 6);
    // The fingers keep their distance and only turn, since the pinch before it has already done
    // its own step.
    play.Pinch(play.AtWorld({0, 1}), 1, -60);
    EXPECT_EQ(hintsAfterAPause(), 7);
    BackToHand("Cancel");
    EXPECT_EQ(Prefs::GetInt("paintTutorialStep"), 6);

    play.Enter("Map");
    play.Enter("Paint");
    UntilNailIsOpen();
    // Still seven after the scene was left and entered again: the stored step keeps the hand away.
    EXPECT_EQ(hintsAfterAPause(), 7);
    EXPECT_EQ(log.Faults(), 0);
}

TEST_F(NailPainting, AChildWhoDoesAsTheHandShowsPinchesTwistsAndIsLedBackToTheSalon) {
    const test::LogCapture log;
    const test::FollowReport report = play.Follow(120.f, [&] { return play.Scene() == "BeautySalonRework"; });
    EXPECT_TRUE(report.finished) << report.Summary();
    // Each gesture is shown once, so a child who follows is not asked to repeat it.
    EXPECT_EQ(log.Count("the hand shows a pinch"), 2) << "a pinch, then a twist";
    EXPECT_TRUE(play.Heard("hint_nails_done"));
    EXPECT_EQ(Prefs::GetInt("paintTutorialStep"), 6);
}

TEST_F(NailPainting, TheHandOnTheAnswerAndOnTheTickIsWhollyOnTheScreen) {
    const auto glove = play.Find("Pointer")->Find("Pointing/Glove/Hand")->GetComponent<SpriteRenderer>();
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    int seen = 0;
    for (int hints = 0; hints < 20; ++hints) {
        const auto shown = test::WatchTheHand(play);
        if (!shown) break;
        // Only the pointing glove is measured, and only while it has a size; with two fingers
        // another picture is shown.
        if (glove->Owner()->IsActiveInHierarchy() && glove->Owner()->Parent()->Parent()->LocalScale().x > 0.f) {
            ++seen;
            const Rect bounds = glove->Bounds();
            // Two opposite corners inside the screen mean that the whole upright rectangle is
            // inside.
            EXPECT_TRUE(screen.Contains(play.AtWorld(bounds.Min())) && screen.Contains(play.AtWorld(bounds.Max())))
                << "the hand at " << shown->way.front().x << "," << shown->way.front().y << " hangs off the screen";
        }
        if (shown->twoFingers) {
            // Pinched and twisted at once.
            play.Pinch(shown->way.front(), 1.5f, -60);
            continue;
        }
        test::DoAsShown(play, *shown);
        // Lifts a finger that the shown gesture may have left down, before the next hint is
        // awaited.
        play.Release();
    }
    // One hint on the answer and one on the tick. With none seen the checks above would pass
    // without having looked at anything.
    EXPECT_EQ(seen, 2);
}

/// Only a twist leads on to the way out: a sticker pinched and then left, or moved, waits for it however long.
TEST_F(NailPainting, OnlyATwistOfTheStickerLeadsOnToTheWayOut) {
    Stroke({-2, 0}, {2, 0});
    Choose("Stickers", "Sticker0");
    Stroke({0, 0}, {0, 1});
    play.Wait(2.5f);
    play.Pinch(play.AtWorld({0, 1}), 1.5f);
    // Waiting must not stand in for the twist, so the hand is given ample time to move on wrongly.
    play.Wait(20.f);
    const auto shown = test::WatchTheHand(play);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->twoFingers) << "the hand still shows the twist";
    Stroke({0, 1}, {0.5f, 1});
    EXPECT_LT(Prefs::GetInt("paintTutorialStep"), 6);

    // A twist without a pinch is enough, at the place the sticker was moved to.
    play.Pinch(play.AtWorld({0.5f, 1}), 1, -60);
    BackToHand("Cancel");
    EXPECT_EQ(Prefs::GetInt("paintTutorialStep"), 6);
}

TEST_F(NailPainting, SurvivesAToddler) {
    play.Monkey(90);
    // However the nails are tapped and zoomed, none is made beyond the six.
    EXPECT_LE(FindAll<GameNail>(Inactive::Include).size(), 6u);
}

}  // namespace

// The diamonds are paid at once, and the task done is what the salon pays its coins for.
TEST(NailPaintingFinish, AKillAtAnyFileReplacementKeepsTheDiamondsWithTheTaskTheyPaidFor) {
    // Held outside the steps because one of them makes the game and the next plays on in it.
    std::unique_ptr<test::PlayDriver> play;
    const auto ready = [&] {
        play = std::make_unique<test::PlayDriver>();
        play->Start("Paint");
        play->UntilReachable("Mechanics/Polish");
        // The state before the finish is put on the disk here, so a kill during the finish can
        // fall back on it.
        Prefs::Save();
    };
    const auto finish = [&] {
        PaintSceneController::Instance()->FinishLevel();
        play->UntilScene("BeautySalonRework");
        // The salon is given a second to open and pay, so that its own saving falls within the
        // sweep as well.
        play->Wait(1.f);
    };
    const auto look = [] {
        test::PlayDriver again;
        again.Start();
        const auto& task = GetService<IPersistentProgressService>()->Progress().Player.CurrentTask;
        // Diamonds and task are told in one text, so diamonds without the finished task show as a
        // state of their own.
        return fmt::format("{} diamonds, task {}{}", ResourceSystem::GetResource(ResourceType::Diamonds)->Count(),
                           task ? EnumName(task->Type) : "none", task && task->Completed ? " done" : "");
    };
    const test::KillSweep sweep = test::KillAtEveryReplacement(ready, finish, look);
    // At least one kill must have happened, or finding nothing lost would prove nothing.
    EXPECT_GE(sweep.kills, 1);
    EXPECT_EQ(sweep.lost, 0);
}
