/*
 * Checks the renderer through what it leaves on screen: objects are spawned from YAML, the window
 * is captured, and the pixels are compared with colours worked out by hand or with a plainer
 * drawing of the same scene. A second measure is the running total of filled pixels, whose growth
 * over a drawing shows how much work was done and so whether kept pictures and hidden layers saved
 * any. The fixture supplies the window and a camera, and the tests change both as they go, so the
 * order of captures and changes matters. The text layout, sprite loading and texture coding tests
 * at the end work without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "tests/support/pictures.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::SameColor;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack = Color::Black();

// The numbers in the tests rest on this window and camera. The view is 20 by 10 units with the
// origin in the middle, so x runs from -10 to 10 and y from -5 to 5.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        // Set anew for every test, because some tests give the window another size.
        Screen::SetSize(400, 200);
        camera = test::Spawn("{at: [0, 0, -10], Camera: {background: '#000000'}}")->GetComponent<Camera>();
    }

    /// Spawns the objects, and gives every sprite renderer a white square of 2 units and every mask one of 1.
    static Ref<SceneObject> Squares(const std::string& yaml) {
        // One parent holds everything, so that a test can destroy, copy or search the whole set
        // through a single reference.
        const auto root = test::Spawn("{children: [" + yaml + "]}");
        // This replaces the sprite of every renderer below the root, so a test that wants another
        // picture must assign it after this call.
        for (const auto& renderer : root->GetComponentsInChildren<SpriteRenderer>())
            renderer->sprite = test::PlainSprite(Color::White(), 2);
        for (const auto& mask : root->GetComponentsInChildren<SpriteMask>())
            mask->sprite = test::PlainSprite(Color::White());
        return root;
    }

    // Captures the window again on every call, so two calls in a row see whatever the test changed
    // between them, and each call adds to the count of filled pixels.
    static Color At(float x, float y) { return test::ColorAt(*Screen::Capture(), {x, y}); }

    Ref<Camera> camera;
};

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenSceneOrder) {
    // In each case red must win by one rule alone. In turn: the layer beats order 9; order 1 beats
    // lying 5 units farther away; z -1 is nearer to the camera at z -10; at equal depth the later
    // object wins, even flattened and seen from behind; a group sorts as a whole by its own order
    // 1, whatever its child says; a disabled group leaves its child to sort by its own order 3.
    for (const char* redInFront : {
             "{SpriteRenderer: {color: [1, 0, 0, 1], layer: UI, order: -5}}, {SpriteRenderer: {order: 9}}",
             "{at: [0, 0, 5], SpriteRenderer: {color: [1, 0, 0, 1], order: 1}}, {SpriteRenderer: {}}",
             "{at: [0, 0, -1], SpriteRenderer: {color: [1, 0, 0, 1]}}, {SpriteRenderer: {}}",
             "{SpriteRenderer: {}}, {scale: [1, 1, 0], rotation: [0, 180, 0], SpriteRenderer: {color: [1, 0, 0, 1]}}",
             "{SpriteRenderer: {color: [1, 0, 0, 1], order: 2}},"
             "{SortingGroup: {order: 1}, children: [{SpriteRenderer: {layer: UI, order: 99}}]}",
             "{SpriteRenderer: {order: 2}},"
             "{SortingGroup: {enabled: false}, children: [{SpriteRenderer: {color: [1, 0, 0, 1], order: 3}}]}",
         }) {
        const auto root = Squares(redInFront);
        EXPECT_TRUE(SameColor(At(0, 0), kRed)) << redInFront;
        // Removed at once, since a square left behind would cover or underlie the next case. The
        // black pixel after the loop shows that nothing stayed.
        DestroyImmediate(root);
    }
    EXPECT_TRUE(SameColor(At(0, 0), kBlack));
}

TEST_F(Drawing, RendererAndMaterialTintsMultiplyAndCopiesDoNotShareThem) {
    // Renderer and material multiply channel by channel: (1, 1, 0) by (0, 1, 1) gives (0, 1, 0),
    // and alpha 0.5 over black halves it to (0, 0.5, 0).
    const auto first = Squares("{SpriteRenderer: {color: [1, 1, 0, 1], alpha: 0.5, material: {_Color: [0, 1, 1, 1]}}}");
    const auto copy = Instantiate(first, Vec3(4, 0, 0));
    // Changes the copy's material only. There (1, 1, 0) by red gives (1, 0, 0), halved to (0.5, 0,
    // 0), while the first square must keep its green.
    copy->GetComponentInChildren<SpriteRenderer>()->OwnMaterial().color = kRed;
    EXPECT_TRUE(SameColor(At(0, 0), {0, 0.5f, 0}));
    EXPECT_TRUE(SameColor(At(4, 0), {0.5f, 0, 0}));
}

TEST_F(Drawing, AMaskCutsInsideAndOutsideAndStaysInItsGroup) {
    // The mask reaches 0.5 units from the centre and the squares 1 unit. The two blue squares lie
    // outside the group, so its mask must not touch them: the Inside one, drawn over everything at
    // the origin, has no mask to show through and must stay unseen.
    Squares(
        "{SortingGroup: {}, children: [{SpriteMask: {}}, {SpriteRenderer: {color: [1, 0, 0, 1], mask: Inside}},"
        "                              {SpriteRenderer: {color: [0, 1, 0, 1], mask: Outside}}]},"
        "{SpriteRenderer: {color: [0, 0, 1, 1], mask: Inside, order: 5}},"
        "{at: [0, 1.3], SpriteRenderer: {color: [0, 0, 1, 1], mask: Outside, order: 6}}");
    EXPECT_TRUE(SameColor(At(0, 0), kRed));
    // Within the squares but beyond the mask's edge at 0.5, where only the part cut to the outside
    // shows.
    EXPECT_TRUE(SameColor(At(0.8f, 0), kGreen));
    // The upper blue square spans y 0.3 to 2.3, so this point lies both in it and where the
    // group's mask was. A stencil still marked there would cut the blue away.
    EXPECT_TRUE(SameColor(At(0, 0.4f), kBlue)) << "the group's mask was left in the stencil";
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    // Takes layer 6 away from the first camera, so the green square can reach the screen only
    // through the second.
    camera->cullingMask = ~(1u << 6);
    // It does not clear, or it would wipe out the red square drawn before it. Standing at x 3, it
    // shows the green square from the world's origin 3 units left of the middle of the screen.
    test::Spawn("{at: [3, 0], Camera: {depth: 1, clear: false, layers: [6]}}");
    Squares("{SpriteRenderer: {color: [1, 0, 0, 1]}}, {layer: 6, SpriteRenderer: {color: [0, 1, 0, 1]}}");
    EXPECT_TRUE(SameColor(At(0, 0), kRed));
    EXPECT_TRUE(SameColor(At(-3, 0), kGreen));
}

// 20 pixels to the unit: a square is 40 pixels a side.
TEST_F(Drawing, TheFillCountsEachLayerOnlyWhereItIsSeen) {
    Screen::Capture();
    // The total only grows, so a drawing's cost is the difference across it.
    const auto count = [] {
        const double before = Gpu::FilledPixels();
        Screen::Capture();
        return Gpu::FilledPixels() - before;
    };
    EXPECT_NEAR(count(), 0, 0.5) << "a clear fills nothing";
    const auto root = Squares(
        "{SpriteRenderer: {}}, {at: [0.5, 0.5], rotation: [0, 0, 45], SpriteRenderer: {}},"
        "{at: [10, 0], SpriteRenderer: {}}, {at: [30, 0], SpriteRenderer: {}}, {SpriteRenderer: {alpha: 0}}");
    // The first square fills 40 x 40 = 1600 pixels. The turned one has the same area and counts in
    // full although they overlap. The one at x 10 is cut in half by the edge of the view, leaving
    // 800. The one at x 30 is out of view and the one with alpha 0 shows nothing, so both add
    // nothing.
    EXPECT_NEAR(count(), 1600 + 1600 + 800, 1);
    DestroyImmediate(root);
}

TEST_F(Drawing, ATurnedCameraMapsPointsBothWays) {
    camera->Owner()->SetPosition({2, 1, -10});
    camera->Owner()->SetEulerAngles({0, 0, 90});
    // The point is 1 unit above the camera in the world. With the camera turned by 90 degrees, the
    // world's up is the screen's right, so the point lands 20 pixels right of the middle (200,
    // 100).
    EXPECT_NEAR(glm::distance(camera->WorldToScreen({2, 2}), Vec2(220, 100)), 0, 1e-3f);
    // The third number is the distance in front of the camera: from z -10, 10 units lead back to z
    // 0.
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint({220, 100, 10}), Vec3(2, 2, 0)), 0, 1e-3f);
}

TEST_F(Drawing, AWindowNarrowerThanTheSceneShowsItBetweenBarsButAPhotographHasNone) {
    Screen::SetSize(200, 400);
    // The window's aspect is 200 / 400 = 0.5, below the 1 asked for, so the view shrinks to 200 x
    // 200 and leaves bars of (400 - 200) / 2 = 100 pixels below and above it.
    camera->narrowestAspect = 1.f;
    camera->barColor = kBlue;
    Squares("{at: [0, 4], SpriteRenderer: {color: [1, 0, 0, 1]}}");
    EXPECT_EQ(Screen::View().Min(), Vec2(0, 100));
    EXPECT_EQ(Screen::Size(), Vec2(200, 200));

    const TexturePtr window = Screen::Capture();
    ASSERT_EQ(window->Height(), 400);
    // Rows count from the bottom. These are the first and last rows of the lower bar, then of the
    // upper one.
    for (const int y : {0, 99, 300, 399}) EXPECT_TRUE(SameColor(window->GetPixel(100, y), kBlue)) << y;
    EXPECT_TRUE(SameColor(window->GetPixel(100, 101), kBlack));
    // The square spans y 3 to 5, which is rows 260 to 300 of the window, up to the very edge of
    // the bar.
    EXPECT_TRUE(SameColor(window->GetPixel(100, 290), kRed)) << "the top of the view is under the top bar";
    EXPECT_TRUE(SameColor(At(0, 4), kRed));

    // A photograph has its own size and aspect, so at 10 pixels to the unit row 95 is y 4.5,
    // inside the square, and row 2 is plain background where a bar would be blue.
    const TexturePtr photo = camera->Photograph(100, 100);
    EXPECT_TRUE(SameColor(photo->GetPixel(50, 2), kBlack));
    EXPECT_TRUE(SameColor(photo->GetPixel(50, 95), kRed));

    camera->narrowestAspect = 0.f;
    EXPECT_EQ(Screen::Size(), Vec2(200, 400));
}

TEST_F(Drawing, APhotographIsExactWithStraightAlphaHoweverOftenItIsTakenAgain) {
    auto picture = std::make_shared<Texture>(64, 64);
    // Columns that alternate between no red and full red show up any blur or shift by part of a
    // pixel, and the upper half has alpha 0.5 to test the blending.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture->SetPixel(x, y, {x % 2 * 1.f, y / 63.f, 0.5f, y < 32 ? 1.f : 0.5f});
    const auto renderer = Squares("{SpriteRenderer: {}}")->GetComponentInChildren<SpriteRenderer>();
    // Half the height of the view: 0.64 units over 64 pixels puts each texel of the sprite on
    // exactly one pixel.
    camera->orthographicSize = 0.32f;
    // An opaque background would be mixed into the half-clear pixels and their alpha would be
    // lost.
    camera->backgroundColor = Color::Clear();

    TexturePtr photo = picture;
    // Each photograph becomes the sprite of the next, through PNG and back, so an error too small
    // to see once would add up over 20 rounds.
    for (int i = 0; i < 20; ++i) {
        renderer->sprite = Sprite::Create(photo);
        photo = Texture::Decode(camera->Photograph(64, 64)->EncodePng());
    }
    // The opaque half must match exactly. The half-clear one may be off by 0.005, just over one
    // step of an 8-bit channel (1 / 255, about 0.0039), as its colour is multiplied by alpha and
    // divided again.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_TRUE(SameColor(photo->GetPixel(x, y), picture->GetPixel(x, y), y < 32 ? 0 : 0.005f))
                << x << "," << y;
}

// Two masks one after the other, the second over part of the first, and a square under none after them.
TEST_F(Drawing, APictureInATargetLeavesOutClosingTheLastMasksAndShowsWhatTheScreenShows) {
    Squares(
        "{SortingGroup: {order: 1}, children: [{SpriteMask: {}}, {SpriteRenderer: {color: [1, 0, 0, 1], mask: "
        "Inside}}]},"
        "{at: [0.3, 0.3], SortingGroup: {order: 2}, children: [{SpriteMask: {}},"
        "                              {SpriteRenderer: {color: [0, 1, 0, 1], mask: Outside}}]},"
        "{at: [4, 0], SpriteRenderer: {color: [0, 0, 1, 1], order: 3}}");
    // Returns the picture along with the pixels filled while making it. The count is read after
    // the drawing, so the two must stay in this order.
    const auto filling = [](auto draw) {
        const double before = Gpu::FilledPixels();
        TexturePtr picture = draw();
        return std::pair{picture, Gpu::FilledPixels() - before};
    };
    const auto [screen, screenFill] = filling([] { return Screen::Capture(); });
    // Drawn again into the same target, over what the first left in the stencil.
    camera->target = std::make_shared<RenderTexture>(400, 200);
    camera->Render();
    const auto [again, againFill] = filling([&] {
        camera->Render();
        return camera->target->Read();
    });
    camera->target = nullptr;
    ASSERT_EQ(again->Width(), screen->Width());
    // Compared without tolerance: a mark left in the stencil by the earlier drawing would show the
    // red or green square in the wrong place.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(again->GetPixel(x, y), screen->GetPixel(x, y)) << x << "," << y;
    // The second mask, 20 x 20 pixels, is not taken out again, in the target or on the screen: nothing reads the
    // stencil after it.
    EXPECT_NEAR(againFill, screenFill, 1);
}

TEST_F(Drawing, AKeptPictureOfWhatHoldsStillShowsWhatDrawingItAllShows) {
    // Still layers over all of the view and baked art at the bottom, a mask over them, a picture painted at run time
    // and a veil over all of it.
    const auto root = test::Spawn(
        "{children: [{name: Wall, SpriteRenderer: {order: -2}}, {name: Floor, SpriteRenderer: {order: -1}},"
        "            {name: Cloth, scale: 3, SpriteRenderer: {}}, {name: Coin, at: [1, 0], SpriteRenderer: {order: 1}},"
        "            {SpriteMask: {}}, {SpriteRenderer: {order: 2, mask: Inside}},"
        "            {name: Paint, at: [-1, 0.5], SpriteRenderer: {order: 3}},"
        "            {name: Veil, SpriteRenderer: {order: 4, alpha: 0}}]}");
    const SpritePtr coin = Sprite::Load("common/ui/coin");
    // All get the coin first, and the named ones are given their own pictures below. The nameless
    // masked sprite keeps the coin.
    for (const auto& renderer : root->GetComponentsInChildren<SpriteRenderer>()) renderer->sprite = coin;
    root->Find("Cloth")->GetComponent<SpriteRenderer>()->sprite = Sprite::Load("common/ui/card");
    // At 24 units a side these cover the whole 20 x 10 view, so each visible one costs a full
    // screen of pixels.
    for (const char* wholeView : {"Wall", "Floor", "Veil"})
        root->Find(wholeView)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(Color::White(), 24);
    root->Find("Floor")->GetComponent<SpriteRenderer>()->color = {0.5f, 0.2f, 0.8f, 0.5f};
    root->GetComponentInChildren<SpriteMask>()->sprite = coin;
    // Held here so that the test can repaint the texture in place: the sprite stays the same
    // object and only its pixels change, which the kept picture has to notice.
    const auto paint = std::make_shared<Texture>(8, 8, kRed);
    root->Find("Paint")->GetComponent<SpriteRenderer>()->sprite = Sprite::Create(paint, {0.5f, 0.5f}, 4);

    // Each comparison returns the screens of pixels that the kept picture filled, and what drawing it whole, as a
    // window drawn whole does, did. Its pixels are compared with the plainest drawing.
    struct Filled {
        double kept, whole;
    };
    // Measured in windows rather than pixels, so that 1 is the cost of one copy over the whole
    // window, whatever its size.
    const auto screens = [](auto draw) {
        const double before = Gpu::FilledPixels();
        draw();
        return (Gpu::FilledPixels() - before) / (Screen::WindowSize().x * Screen::WindowSize().y);
    };
    // The plain drawing comes last, outside both counts, so that only the two drawings being
    // compared are measured.
    const auto expectSame = [&](const char* after) {
        TexturePtr kept;
        const double wholeFill = screens([&] { test::WholeScreen(); });
        const double keptFill = screens([&] { kept = Screen::Capture(); });
        const TexturePtr whole = test::PlainCapture();
        EXPECT_EQ(kept->Width(), whole->Width()) << after;
        // The widths are tested first, so pictures of different widths fail without their pixels
        // being compared.
        EXPECT_TRUE(kept->Width() == whole->Width() && std::ranges::equal(kept->Pixels(), whole->Pixels())) << after;
        return Filled{keptFill, wholeFill};
    };

    camera->keepsStill = true;
    Screen::Capture();
    expectSame("the picture was first kept");
    const Filled copied = expectSame("the picture was copied in again");
    // One window of pixels is just the copy of the kept picture.
    EXPECT_DOUBLE_EQ(copied.kept, 1) << "nothing is drawn again";
    EXPECT_GE(copied.whole, 2) << "drawing whole keeps nothing: the wall and the floor over all of it";

    paint->Fill(kGreen);
    paint->Apply();
    Filled filled = expectSame("the picture painted at run time changed");
    // The 1 is the copy itself. What is drawn over it may cost at most a quarter of a whole
    // drawing.
    EXPECT_LT(filled.kept, 1 + filled.whole / 4) << "only what changed is drawn again";
    root->Find("Paint")->SetPosition({-0.5f, 0.5f, 0});
    expectSame("the painted picture moved");
    paint->Fill(kBlue);
    paint->Apply();
    expectSame("the picture painted at run time changed again");
    EXPECT_DOUBLE_EQ(expectSame("the picture painted at run time held still again").kept, 1);
    root->Find("Coin")->SetPosition({2, 1, 0});
    EXPECT_LT(expectSame("a kept layer moved").kept, 1 + filled.whole / 4);

    auto& veil = *root->Find("Veil")->GetComponent<SpriteRenderer>();
    // The veil goes from alpha 0.05 to 0.6 and covers the view, so every frame changes every pixel
    // and only the layers beneath it can be saved. The last frame's cost is the one judged below.
    for (int frame = 1; frame <= 12; ++frame) {
        veil.color.a = 0.05f * static_cast<float>(frame);
        filled = expectSame("the veil over all of it changed");
    }
    // Beyond the copy of the kept picture into the target.
    EXPECT_LT(filled.kept - 1, filled.whole * 0.7) << "what lies under the veil is kept";
    paint->Fill(kRed);
    paint->Apply();
    expectSame("the painted picture changed under a still veil");
    expectSame("it held still again");

    // A 300 x 240 window has aspect 1.25, so an aspect of 2 makes the view 300 x 150 with bars of
    // 45 pixels. The kept picture must then fit a new size and a view that does not start at row
    // 0.
    camera->narrowestAspect = 2;
    Screen::SetSize(300, 240);
    ASSERT_NE(Screen::View().y, 0) << "the view lies between bars";
    expectSame("the screen changed size");
    expectSame("the picture was kept at the new size");
    paint->Fill(kGreen);
    paint->Apply();
    EXPECT_LT(expectSame("the picture painted at run time changed at the new size").kept, 1 + filled.whole / 4);
}

// A window that swaps keeps its picture apart and draws what changed into it; what an opaque picture hides is left out
// there as in a whole drawing, and the picture is the same.
TEST_F(Drawing, AWindowThatSwapsLeavesOutWhatIsHiddenAsAWholeDrawingDoes) {
    const auto root = test::Spawn(
        "{children: [{name: Sky, scale: 4, SpriteRenderer: {}}, {name: Hills, at: [0, -2], scale: 2, SpriteRenderer: "
        "{order: 1}}]}");
    root->Find("Sky")->GetComponent<SpriteRenderer>()->sprite = Sprite::Load("running/meadow/sky");
    root->Find("Hills")->GetComponent<SpriteRenderer>()->sprite = Sprite::Load("running/meadow/hills");
    const auto filling = [](auto draw) {
        const double before = Gpu::FilledPixels();
        draw();
        return Gpu::FilledPixels() - before;
    };
    // The first drawing loads the pictures, and with them learns where they are opaque.
    Screen::Capture();
    TexturePtr whole;
    const double wholeFill = filling([&] { whole = Screen::Capture(); });
    // Without this the painter could reuse an earlier picture, and the count would not be that of
    // drawing everything.
    ScenePainter::Shared().ForgetWindowPicture();
    // The picture kept for the swaps is copied into one that stands for the back buffer.
    const RenderTexture backBuffer(400, 200);
    const double swappingFill = filling([&] { ScenePainter::Shared().PaintWindow(false, false, &backBuffer); });
    // The copy costs 400 x 200 = 80000 pixels, once. Anything more would mean that hidden parts
    // were drawn on this path.
    EXPECT_NEAR(swappingFill, wholeFill + 400 * 200, 1) << "beyond the copy into the back buffer";
    EXPECT_TRUE(std::ranges::equal(backBuffer.Read()->Pixels(), whole->Pixels()));
    // Both leave out what is hidden, so they are also held to the plainest drawing, which leaves out nothing.
    EXPECT_TRUE(std::ranges::equal(whole->Pixels(), test::PlainCapture()->Pixels()));
    EXPECT_LT(wholeFill, 2 * 400 * 200) << "the hills hide nothing of the sky";
    DestroyImmediate(root);
}

TEST_F(Drawing, AKeptPictureIsKeptAgainWhereWhatItKeptChanged) {
    // Still layers over all of the view, a picture among them that is baked anew once in a while, and a stroke above
    // them that changes in every frame.
    const auto root = test::Spawn(
        "{children: [{name: Wall, SpriteRenderer: {order: -2}}, {name: Cloth, scale: 3, SpriteRenderer: {order: -1}},"
        "            {name: Fresh, at: [1, 0], SpriteRenderer: {}}, {name: Baked, at: [-1, 0.5], SpriteRenderer: {}},"
        "            {name: Stroke, at: [0, 1], SpriteRenderer: {order: 1}}]}");
    root->Find("Wall")->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(Color::White(), 24);
    root->Find("Cloth")->GetComponent<SpriteRenderer>()->sprite = Sprite::Load("common/ui/card");
    // Makes a new texture and sprite on every call, so assigning one swaps the picture itself,
    // unlike the stroke, which is repainted in place.
    const auto picture = [](const Color& color) {
        return Sprite::Create(std::make_shared<Texture>(8, 8, color), {0.5f, 0.5f}, 4);
    };
    auto& baked = *root->Find("Baked")->GetComponent<SpriteRenderer>();
    baked.sprite = picture(kRed);
    auto& fresh = *root->Find("Fresh")->GetComponent<SpriteRenderer>();
    fresh.sprite = picture(kGreen);
    // Starts out of the scene, so that it can come and go later.
    fresh.SetEnabled(false);
    const auto stroke = std::make_shared<Texture>(8, 8, kBlue);
    root->Find("Stroke")->GetComponent<SpriteRenderer>()->sprite = Sprite::Create(stroke, {0.5f, 0.5f}, 4);

    // Each frame the stroke changes; returns the screens of pixels that the frame filled.
    float shade = 0;
    const auto frame = [&](const char* after) {
        // Each step gives a new shade, so no two frames are alike. The 25 frames of this test end
        // at 0.5, well before the channel is full.
        stroke->Fill({0, 0, shade += 0.02f});
        stroke->Apply();
        const double before = Gpu::FilledPixels();
        const TexturePtr kept = Screen::Capture();
        // Worked out before the plain capture below, whose own pixels must not be counted.
        const double filled = (Gpu::FilledPixels() - before) / (Screen::WindowSize().x * Screen::WindowSize().y);
        EXPECT_TRUE(std::ranges::equal(kept->Pixels(), test::PlainCapture()->Pixels())) << after;
        return filled;
    };
    camera->keepsStill = true;
    for (int still = 0; still < 4; ++still) frame("the stroke changed over what held still");
    const double strokeOnly = frame("the stroke changed again");
    // The stroke is 2 x 2 units, 1600 of 80000 pixels, so a copy and the stroke come to about
    // 1.02.
    ASSERT_LT(strokeOnly, 1.1) << "only the stroke is drawn over a copy of what lies beneath it";

    // What was kept changes beneath the stroke, or comes or goes among it: drawn right at once, and kept again as
    // soon as it has held still.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"the baked picture changed beneath the stroke", [&] { baked.sprite = picture(kBlack); }},
        {"a picture came beneath the stroke", [&] { fresh.SetEnabled(true); }},
        {"a picture went from beneath the stroke", [&] { fresh.SetEnabled(false); }},
        {"the picture just beneath the stroke went", [&] { baked.SetEnabled(false); }},
        {"a picture came just beneath the stroke", [&] { baked.SetEnabled(true); }},
    };
    // The changes run in order and build on one another: a picture has to come before it can go,
    // and the last one puts the baked picture back.
    for (const auto& [what, change] : changes) {
        change();
        frame(what);
        double settled = 0;
        // Only the last of these frames is measured. By then the cost must be back to that of the
        // stroke alone, which shows that the layers beneath were kept again and not drawn every
        // time.
        for (int still = 0; still < 3; ++still) settled = frame(what);
        EXPECT_NEAR(settled, strokeOnly, 1e-3) << what;
    }
}

// The window keeps pictures of what holds still in squares, and whole drawings of a camera that keeps what holds still
// one picture beneath all that changes. Batches that come or go where nothing shows, as a mask's around a picture
// wholly clear, renumber those above them though nothing is drawn; what changes above afterwards is still drawn over
// the right pictures. The square that moves is wide, so that a frame makes only some of its squares' pictures again.
TEST_F(Drawing, KeptPicturesFollowBatchesThatCameOrWentWhereNothingShowed) {
    const auto root = Squares(
        "{name: Back, SpriteRenderer: {alpha: 0.5, order: -1}},"
        "{name: Group, SortingGroup: {}, children: [{SpriteMask: {}}, {name: Clear, SpriteRenderer: {mask: Inside}}]},"
        "{name: Veil, SpriteRenderer: {alpha: 0.5, order: 1}}, {name: Moving, SpriteRenderer: {order: 2}}");
    // Pictures of their own, so that each is a batch of its own.
    for (const auto& [name, color, units] :
         {std::tuple{"Back", Color{1, 1, 0}, 24.f}, {"Veil", Color{0, 1, 1}, 24.f}, {"Moving", kRed, 14.f}})
        root->Find(name)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(color, units);
    const auto group = root->Find("Group");
    group->Find("Clear")->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({0, 0, 0, 0}, 2);
    // Hidden from the start, so that its first appearance is a change to a picture already kept.
    group->SetActive(false);
    ScenePainter& painter = ScenePainter::Shared();
    painter.ForgetWindowPicture();
    const RenderTexture backBuffer(400, 200);
    float x = 0;
    // The same steps run twice, first through the window's own painting and then through whole
    // captures with a camera that keeps what holds still.
    for (const bool whole : {false, true}) {
        camera->keepsStill = whole;
        // Returns whether the window drew anything.
        const auto frame = [&](bool move, const char* after) {
            // Steps between x 0.5 and 0, so each moving frame differs from the one before.
            if (move) root->Find("Moving")->SetLocalPositionXY({x = 0.5f - x, 0});
            // When drawing whole, the painter is not called and this is false, so the check that
            // nothing was drawn carries weight only in the first pass.
            const bool drawn = !whole && !painter.PaintWindow(true, false, &backBuffer).empty();
            const TexturePtr shown = whole ? Screen::Capture() : backBuffer.Read();
            EXPECT_TRUE(std::ranges::equal(shown->Pixels(), test::PlainCapture()->Pixels()))
                << after << (whole ? ", drawn whole" : ", in the window");
            return drawn;
        };
        for (int still = 0; still < 8; ++still) frame(true, "the square moved over what held still");
        for (const bool active : {true, false}) {
            group->SetActive(active);
            EXPECT_FALSE(frame(false, "a mask came or went around what is clear")) << "nothing visible changed";
            // Moving again after the mask came or went is the real test: a kept picture matched to
            // the wrong batches would show here.
            for (int after = 0; after < 3; ++after)
                frame(true, active ? "the square moved after a mask came beneath it"
                                   : "the square moved after a mask went from beneath it");
        }
    }
    DestroyImmediate(root);
}

TEST_F(Drawing, AKeptPictureTakesTheCamerasNewBackground) {
    Squares("{SpriteRenderer: {}}, {at: [3, 0], SpriteRenderer: {order: 1}}");
    camera->keepsStill = true;
    // Enough frames without change for the picture to be kept before the background is altered.
    for (int frame = 0; frame < 3; ++frame) Screen::Capture();
    camera->backgroundColor = kBlue;
    // The point lies clear of both squares, and each look captures again: the first draws right
    // after the change, the second once the new colour has held still.
    for (const char* after : {"the background changed", "the new background held still"})
        EXPECT_TRUE(SameColor(At(-9, 4), kBlue)) << after;
}

TEST_F(Drawing, TextLandsWhereItIsAlignedInItsOwnColours) {
    // The box is as large as the view, so text aligned to the top left must end up in the upper
    // left quarter of the window.
    test::Spawn(
        "{TextRenderer: {text: 'H<color=red>Ж</color>', size: 4, box: [20, 10], align: TopLeft, color: '#00FF00'}}");
    const TexturePtr screen = Screen::Capture();
    std::vector<Vec2i> green, red;
    for (int y = 0; y < screen->Height(); ++y)
        for (int x = 0; x < screen->Width(); ++x) {
            // Only pure colours count, so the mixed pixels along the edges of the letters are left
            // out. Rows are read from the bottom, so front() is a lowest pixel and back() a
            // highest one.
            if (screen->GetPixel(x, y) == kGreen) green.emplace_back(x, y);
            if (screen->GetPixel(x, y) == kRed) red.emplace_back(x, y);
        }
    ASSERT_GT(green.size(), 300u);
    ASSERT_GT(red.size(), green.size());
    EXPECT_GT(green.front().y, 100);
    EXPECT_LT(green.back().x, red.front().x);
    EXPECT_LT(red.back().x, 200);
}

TEST(TextLayout, WrapsAtSpacesAndShrinksToFit) {
    TextLayout layout;
    layout.Set("one two", {}, {0, 0, 1000, 100});
    const Vec2 oneLine = layout.Size();
    // Five less than the line needs, so it breaks at the space.
    layout.Set("one two", {}, {0, 0, oneLine.x - 5, 100});
    EXPECT_EQ(layout.LineCount(), 2);
    // With half the width and half the height, the text must shrink to about half its size and
    // stay on one line rather than wrap.
    layout.Set("one two", {.bestFit = true}, {0, 0, oneLine.x / 2, oneLine.y / 2});
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_NEAR(layout.FontSize(), 19.5f, 1.f);
    // The lines add up as one for the letter a, one for the invalid byte, seven for the unfinished
    // tag shown as text, and one empty line after the last break.
    layout.Set("<b>a\n\xff<color=\n", {}, {0, 0, 1, 1});
    EXPECT_EQ(layout.LineCount(), 10) << "broken text is shown, a letter to a line in so narrow a box";
}

TEST_F(Drawing, ATrailFollowsItsObjectAndANegativeWidthDrawsNothing) {
    const auto trail = test::Spawn("{TrailRenderer: {startWidth: 1, endWidth: 1, time: 99, round: true}}");
    // Frames run after each move, so that the trail records the corner at (3, 0) and does not cut
    // straight to (3, 3).
    for (const Vec3& point : {Vec3(3, 0, 0), Vec3(3, 3, 0)}) {
        trail->SetPosition(point);
        test::RunFrames();
    }
    EXPECT_TRUE(SameColor(At(1.5f, 0), Color::White()));
    // Lies 0.3 past the trail's end, inside the round cap of radius 0.5.
    EXPECT_TRUE(SameColor(At(3, 3.3f), Color::White()));
    // Halfway along the straight line from start to end, which the trail must not take.
    EXPECT_TRUE(SameColor(At(1.5f, 1.5f), kBlack));
    trail->GetComponent<TrailRenderer>()->startWidth = trail->GetComponent<TrailRenderer>()->endWidth = -1;
    EXPECT_TRUE(SameColor(At(1.5f, 0), kBlack));
}

TEST_F(Drawing, ParticlesShowPlayOutAndTidyUp) {
    const auto effect = test::Spawn(
        "{ParticleSystem: {burst: 3, speed: 0, size: 2, color: '#FF0000', lifetime: [0.5, 1], stopAction: Destroy}}");
    const auto system = effect->GetComponent<ParticleSystem>();
    test::RunFrames(2);
    // The effect does not start by itself: nothing plays until Play is called.
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    test::RunFrames(2);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(SameColor(At(0, 0), kRed));
    // Longer than the longest lifetime of 1 second, so the last particle is gone and the stop
    // action has destroyed the object. The reference to it then tests as false.
    test::RunSeconds(1.1f);
    EXPECT_FALSE(effect);
}

TEST(Sprite, BakedArtLoadsByNameAndSurvivesBeingReleased) {
    EXPECT_FALSE(Sprite::Load("common/ui/no_such_thing"));
    const SpritePtr coin = Sprite::Load("common/ui/coin");
    ASSERT_TRUE(coin);
    // A second load by the same name gives the same sprite, not another copy.
    EXPECT_EQ(coin, Sprite::Load("common/ui/coin"));
    const int visible = test::VisiblePixels(*coin->GetTexture());
    // Guards the comparison below, which two empty pictures would also pass.
    EXPECT_GT(visible, 1000);
    // After the release the sprite in hand must still deliver its texture with the same pixels.
    Texture::ReleaseBaked();
    EXPECT_EQ(test::VisiblePixels(*coin->GetTexture()), visible);
}

TEST(Texture, DecodesWhatItEncodesAndNothingElse) {
    const Texture picture(16, 8, kBlue);
    // JPEG loses detail, but a picture of one flat colour has none to lose. The pixel read is the
    // last one, so the size has to be right too.
    EXPECT_TRUE(SameColor(Texture::Decode(picture.EncodeJpeg())->GetPixel(15, 7), kBlue));
    EXPECT_FALSE(Texture::Decode("not a picture"));
    // A PNG's signature and header take 33 bytes, so the cut at 45 leaves the size readable but
    // breaks off the image data, which must still count as a failure.
    EXPECT_FALSE(Texture::Decode(picture.EncodePng().substr(0, 45)));
}

}  // namespace
