#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/render/damage.h"
#include "engine/render/gpu.h"
#include "engine/render/kept_tiles.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "tests/support/pictures.h"

using namespace engine;

namespace {

constexpr float kWidth = 200, kHeight = 120;
constexpr DrawList::Clip kAll{0, 0, kWidth, kHeight};

// The meadow's hills: the bottom rows of the picture are opaque, the hilltops above them soft and see-through.
// The sky beneath is opaque all over.
struct Pictures {
    SpritePtr hills = Sprite::Load("running/meadow/hills"), sky = Sprite::Load("running/meadow/sky"),
              coin = Sprite::Load("common/ui/coin");
};

struct Drawn {
    TexturePtr pixels;
    double filled = 0;
};

/// Draws the layers one at a time, or all at once so that what is hidden may be left out.
Drawn DrawInto(RenderTexture& target, std::span<const Gpu::Layer> layers, bool together,
               std::span<const DrawList::Clip> within = {}) {
    const double before = Gpu::FilledPixels();
    if (together)
        Gpu::DrawLayers(layers, &target, within);
    else
        for (const Gpu::Layer& layer : layers)
            Gpu::Draw(*layer.list, &target, layer.viewport, layer.clear, layer.frame, within);
    return {target.Read(), Gpu::FilledPixels() - before};
}

/// The layers drawn as plainly as they can be, with nothing left out of any batch: what a fault in leaving things out
/// would not share.
testing::AssertionResult SameAsPlainly(RenderTexture& target, std::span<const Gpu::Layer> layers, const Drawn& drawn) {
    const Drawn plain = [&] {
        const test::Plainly plainly;
        return DrawInto(target, layers, false);
    }();
    if (std::ranges::equal(plain.pixels->Pixels(), drawn.pixels->Pixels())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixels differ from a drawing that leaves nothing out";
}

struct Case {
    const char* what;
    /// Fills a list drawn first, over a clear, and one drawn over it.
    std::function<void(const Pictures&, DrawList& below, DrawList& above)> draw;
    bool hides;
};

void Hills(const Pictures& art, DrawList& list, const Rect& rect, const Color& tint = Color::White()) {
    list.AddQuad(art.hills->GetTexture().get(), rect, tint);
}

void Sky(const Pictures& art, DrawList& list) {
    list.AddQuad(art.sky->GetTexture().get(), {0, 0, kWidth, kHeight}, Color::White());
}

// Hills over the bottom of the view, wider than it.
constexpr Rect kHillsRect{-10, -5, 220, 90};

TEST(CoveredDrawing, LeavesOutOnlyWhatAnOpaquePictureAboveHidesAndGivesTheSamePixels) {
    static Material additive, plain;
    additive.shader = Material::Shader::Additive;
    const auto painted = std::make_shared<Texture>(8, 8, Color{0, 0.5f, 0});
    const std::vector<Case> cases = {
        {"opaque rows of a picture in the list above",
         [](const Pictures& art, DrawList& below, DrawList& above) { Sky(art, below), Hills(art, above, kHillsRect); },
         true},
        {"in the same list",
         [](const Pictures& art, DrawList& below, DrawList&) { Sky(art, below), Hills(art, below, kHillsRect); }, true},
        {"tinted with an opaque colour",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), Hills(art, above, kHillsRect, {0.4f, 0.8f, 1, 1});
         },
         true},
        {"between pixels, and stretched, so that its filtered edge shows what lies beneath",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), Hills(art, above, {-10.37f, -4.61f, 220.73f, 83.29f});
         },
         true},
        {"a mask beneath it, ended, and another over it",
         [](const Pictures& art, DrawList& below, DrawList&) {
             below.BeginMask();
             below.AddQuad(art.coin->GetTexture().get(), {-40, -60, 280, 240}, Color::White());
             below.EndMask();
             Sky(art, below);
             below.PopMask();
             Hills(art, below, kHillsRect);
             below.BeginMask();
             below.AddQuad(art.coin->GetTexture().get(), {60, 0, 90, 60}, Color::White());
             below.EndMask(false);
             below.AddQuad(nullptr, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
             below.PopMask();
         },
         true},
        {"nearly opaque",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), Hills(art, above, kHillsRect, {1, 1, 1, 0.99f});
         },
         false},
        {"added on",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.SetMaterial(&additive);
             Hills(art, above, kHillsRect);
             above.SetMaterial(nullptr);
         },
         false},
        {"under a mask whose shape is a plain colour over all of it",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(nullptr, {0, 0, kWidth, kHeight}, Color::White());
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         true},
        {"under a round mask, by the square of its middle, and inside a second mask within it",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(art.coin->GetTexture().get(), {-40, -130, 280, 280}, Color::White());
             above.EndMask();
             above.BeginMask();
             above.AddQuad(nullptr, {-10, -10, 220, 80}, Color::White());
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
             above.PopMask();
         },
         true},
        {"inside a mask whose shape is a plain colour narrower than it, between pixels",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(nullptr, {10.3f, -10, 179.4f, 200}, Color::White());
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         true},
        {"inside a mask opened after another was taken out, where only the first one's shape was",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(nullptr, {0, 0, 100, kHeight}, Color::White());
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
             above.BeginMask();
             above.AddQuad(art.coin->GetTexture().get(), {90, -60, 160, 160}, Color::White());
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         true},
        {"outside the shape of a mask that covers it, so drawn nowhere",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(nullptr, {-5, -5, kWidth + 10, kHeight + 10}, Color::White());
             above.EndMask(false);
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         false},
        {"inside a mask whose shape is clear where it lies",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(art.coin->GetTexture().get(), {-400, -400, 600, 600}, Color::White(), {0, 0, 0.02f, 0.02f});
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         false},
        {"inside a mask whose cutoff no texel reaches, so drawn nowhere",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask(1.5f);
             above.AddQuad(nullptr, {0, 0, kWidth, kHeight}, Color::White());
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         false},
        {"inside a mask whose shape is turned, which is not taken to let anything through surely",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             Affine turned;
             turned.x = {std::cos(0.35f), std::sin(0.35f), 0};
             turned.y = {-std::sin(0.35f), std::cos(0.35f), 0};
             turned.origin = {100, -20, 0};
             above.SetTransform(turned);
             above.AddQuad(nullptr, {-60, -60, 120, 120}, Color::White());
             above.SetTransform(Affine{});
             above.EndMask();
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         false},
        {"inside a mask taken out again before it",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             above.BeginMask();
             above.AddQuad(nullptr, {0, 0, kWidth, kHeight}, Color::White());
             above.EndMask();
             above.BeginMask();
             above.AddQuad(nullptr, {0, 0, kWidth, kHeight}, Color::White());
             above.EndMask();
             above.PopMask();
             // Read where the outer mask alone lets it through, which its shape does everywhere.
             Hills(art, above, kHillsRect);
             above.PopMask();
         },
         true},
        {"turned a little",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below);
             Affine turned;
             turned.x = {std::cos(0.01f), std::sin(0.01f), 0};
             turned.y = {-std::sin(0.01f), std::cos(0.01f), 0};
             above.SetTransform(turned);
             Hills(art, above, kHillsRect);
         },
         false},
        {"narrower than what lies beneath, which is then drawn beside it and above it",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), Hills(art, above, {3, -5, 190, 90});
         },
         true},
        {"round, by the square of its middle",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), above.AddQuad(art.coin->GetTexture().get(), {35.3f, -2.6f, 125, 125}, Color::White());
         },
         true},
        {"round and repeated sideways, by the middle of each",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below),
                 above.AddTiled(*art.coin, {-20.5f, 0, 250, 100}, Color::White(), 100 / art.coin->Size().y);
         },
         true},
        {"drawn before what hides it in turn",
         [](const Pictures& art, DrawList& below, DrawList&) { Hills(art, below, kHillsRect), Sky(art, below); }, true},
        {"painted at run time",
         [&](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), above.AddQuad(painted.get(), kHillsRect, Color::White());
         },
         false},
        {"a plain colour",
         [](const Pictures& art, DrawList& below, DrawList& above) {
             Sky(art, below), above.AddQuad(nullptr, kHillsRect, Color::White());
         },
         false},
    };

    const Pictures art;
    for (const Case& c : cases) {
        DrawList below, above;
        below.Begin(kAll, Affine{});
        above.Begin(kAll, Affine{});
        c.draw(art, below, above);
        const std::array<Gpu::Layer, 2> layers{
            Gpu::Layer{&below, kAll, Color{0.1f, 0.2f, 0.3f}, {0, 0, kWidth, kHeight}},
            Gpu::Layer{&above, kAll, std::nullopt, {0, 0, kWidth, kHeight}}};
        RenderTexture target(static_cast<int>(kWidth), static_cast<int>(kHeight));
        // The first drawing loads the pictures, and with them learns where they are opaque.
        DrawInto(target, layers, false);
        const Drawn alone = DrawInto(target, layers, false);
        const Drawn together = DrawInto(target, layers, true);
        EXPECT_TRUE(std::ranges::equal(alone.pixels->Pixels(), together.pixels->Pixels())) << c.what;
        EXPECT_TRUE(SameAsPlainly(target, layers, together)) << c.what;
        if (c.hides) {
            // The hills' opaque rows reach a fifth of the way up the view, at least.
            EXPECT_LT(together.filled, alone.filled - kWidth * kHeight / 5) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(together.filled, alone.filled) << c.what;
        }
    }
}

// Kept squares, which the window and the screenshots of a camera that keeps what holds still go through, draw what
// they draw with what opaque pictures hide left out, as drawing the layers does, and show the same pixels as they do.
TEST(CoveredDrawing, KeptSquaresLeaveOutWhatIsHiddenAsDrawingTheLayersDo) {
    Screen::SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    const Pictures art;
    Damage damage;
    KeptTiles kept;
    RenderTexture target(static_cast<int>(kWidth), static_cast<int>(kHeight)),
        throughKept(static_cast<int>(kWidth), static_cast<int>(kHeight));
    const Rect frame{0, 0, kWidth, kHeight};
    const Color background{0.1f, 0.2f, 0.3f};
    for (int step = 0; step < 6; ++step) {
        DrawList list;
        list.Begin(kAll, Affine{});
        Sky(art, list), Hills(art, list, kHillsRect);
        list.AddQuad(nullptr, {10.f + 12 * step, 70, 20, 20}, {1, 0, 0, 1});
        const std::array<Gpu::Layer, 1> layers{Gpu::Layer{&list, kAll, background, frame}};
        // The first drawing loads the pictures, and with them learns where they are opaque.
        if (step == 0) DrawInto(target, layers, true);
        const Drawn drawn = DrawInto(target, layers, true);
        damage.Begin(static_cast<int>(kWidth), static_cast<int>(kHeight));
        damage.Add(list, kAll, background);
        const std::vector<DrawList::Clip> changed = damage.Changed();
        const double before = Gpu::FilledPixels();
        kept.Draw(damage, layers, changed, &throughKept);
        const double keptFill = Gpu::FilledPixels() - before;
        EXPECT_TRUE(std::ranges::equal(drawn.pixels->Pixels(), throughKept.Read()->Pixels())) << step;
        EXPECT_TRUE(SameAsPlainly(target, layers, drawn)) << step;
        // At first all of it changes, and it is drawn as the layers are; then only the squares the red one touches.
        if (step == 0)
            EXPECT_NEAR(keptFill, drawn.filled, 1);
        else
            EXPECT_LT(keptFill, drawn.filled / 2) << step;
    }
}

TEST(CoveredDrawing, WhatIsHiddenIsLeftOutOfTheCopyBeneathAndOfEachPart) {
    const Pictures art;
    DrawList over;
    over.Begin(kAll, Affine{});
    Hills(art, over, kHillsRect);
    over.AddQuad(art.coin->GetTexture().get(), {20, 10, 40, 40}, Color::White());
    const std::array<Gpu::Layer, 1> layers{Gpu::Layer{&over, kAll, std::nullopt, {0, 0, kWidth, kHeight}}};
    RenderTexture target(static_cast<int>(kWidth), static_cast<int>(kHeight));
    DrawInto(target, layers, false);

    // A part that the opaque rows cross keeps only what lies above them; one they cover wholly goes; one beside the
    // hills keeps all of itself.
    const std::array<DrawList::Clip, 3> parts{DrawList::Clip{0, 0, 64, 112}, DrawList::Clip{80, 0, 96, 16},
                                              DrawList::Clip{150, 100, 166, 116}};
    const std::vector<DrawList::Clip> seen = Gpu::Uncovered(layers, parts);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].left, 0);
    EXPECT_EQ(seen[0].right, 64);
    EXPECT_EQ(seen[0].top, 112);
    EXPECT_GT(seen[0].bottom, kHeight / 5);
    EXPECT_LT(seen[0].bottom, 90);
    EXPECT_TRUE(seen[1] == parts[2]);

    // Drawn in those parts, the sky beneath gives what it gives drawn alone.
    DrawList below;
    below.Begin(kAll, Affine{});
    Sky(art, below);
    const std::array<Gpu::Layer, 2> both{Gpu::Layer{&below, kAll, Color::White(), {0, 0, kWidth, kHeight}}, layers[0]};
    DrawList nothing;
    nothing.Begin(kAll, Affine{});
    const std::array<Gpu::Layer, 1> wipe{Gpu::Layer{&nothing, kAll, Color{1, 0, 1}, {0, 0, kWidth, kHeight}}};
    DrawInto(target, both, false);
    DrawInto(target, wipe, false);
    const Drawn alone = DrawInto(target, both, false, parts);
    DrawInto(target, wipe, false);
    const Drawn together = DrawInto(target, both, true, parts);
    EXPECT_TRUE(std::ranges::equal(alone.pixels->Pixels(), together.pixels->Pixels()));
    EXPECT_LT(together.filled, alone.filled);
}

}  // namespace

namespace {

// A strip repeated sideways draws only the rows where its picture shows something, and rows the filter reads across
// its edges. Drawn through a mask that lets all of it through, which draws every row, the pixels are the same.
TEST(CoveredDrawing, AStripRepeatedSidewaysDrawsOnlyTheRowsThatShowSomething) {
    const Pictures art;
    const SpritePtr clouds = Sprite::Load("fairy/land/clouds");
    static Material through;
    through.maskTexture = std::make_shared<Texture>(4, 4, Color::White());
    through.maskMode = Material::MaskMode::Reveal;
    struct Strip {
        const char* what;
        const Sprite* sprite;
        Rect rect;
        bool narrower;
    };
    // The hills reach their bottom row, which the filter reads again at their top edge, so all their rows are drawn;
    // the clouds reach neither.
    const std::vector<Strip> strips = {
        {"hills, a whole pixel high", art.hills.get(), {-7, 0, 214, 70}, false},
        {"hills, between pixels, so that the top edge reads the bottom row",
         art.hills.get(),
         {-7.4f, 10.3f, 214, 69.5f},
         false},
        {"hills, magnified", art.hills.get(), {-7.4f, -100.2f, 800, 280.1f}, false},
        {"clouds", clouds.get(), {-3.2f, 20.6f, 300, 90.1f}, true},
    };
    for (const Strip& strip : strips) {
        const auto draw = [&](bool masked) {
            DrawList list;
            list.Begin(kAll, Affine{});
            list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, {0.3f, 0.1f, 0.5f});
            list.SetMaterial(masked ? &through : nullptr);
            list.AddTiled(*strip.sprite, strip.rect, Color::White(), strip.rect.height / strip.sprite->Size().y);
            const std::array<Gpu::Layer, 1> layers{Gpu::Layer{&list, kAll, Color::Black(), {0, 0, kWidth, kHeight}}};
            RenderTexture target(static_cast<int>(kWidth), static_cast<int>(kHeight));
            DrawInto(target, layers, false);
            const Drawn drawn = DrawInto(target, layers, false);
            EXPECT_TRUE(SameAsPlainly(target, layers, drawn)) << strip.what;
            return drawn;
        };
        const Drawn narrowed = draw(false), whole = draw(true);
        EXPECT_TRUE(std::ranges::equal(narrowed.pixels->Pixels(), whole.pixels->Pixels())) << strip.what;
        EXPECT_EQ(narrowed.filled < whole.filled - kWidth, strip.narrower) << strip.what;
    }
}

}  // namespace

namespace {

// The rasteriser puts corners on a grid of a fraction of a pixel, so an edge that lies a hair short of a pixel's centre
// may pass through it, and then whether the pixel is drawn is the rasteriser's to say. Such a pixel is not hidden.
TEST(CoveredDrawing, AnEdgeAHairShortOfAPixelsCentreHidesNothingThere) {
    const Pictures art;
    // Rows deep in the hills' opaque part, stretched over the whole height of the cover.
    constexpr Rect kOpaqueRows{0, 0.02f, 1, 0.08f};
    // Short of a side of the sky, the bottom or the top, the cover hides all of the sky but that column or row.
    struct Cover {
        const char* edge;
        Rect rect;
        float seen;
    };
    const std::vector<Cover> covers = {
        {"left", {10.4995f, 20, 200, 50}, 30},
        {"right", {-20, 20, 189.5005f, 50}, 30},
        {"bottom", {-20, 30.4995f, 240, 50}, 160},
        {"top", {-20, 10, 240, 49.5005f}, 160},
    };
    for (const auto& [edge, rect, seen] : covers) {
        DrawList list;
        list.Begin(kAll, Affine{});
        // The sky beneath is drawn only within whole pixels that the cover's edge passes by.
        list.PushClip({10, 30, 160, 30});
        Sky(art, list);
        list.PopClip();
        list.AddQuad(art.hills->GetTexture().get(), rect, Color::White(), kOpaqueRows);
        const std::array<Gpu::Layer, 1> layers{Gpu::Layer{&list, kAll, Color{1, 0, 1}, {0, 0, kWidth, kHeight}}};
        RenderTexture target(static_cast<int>(kWidth), static_cast<int>(kHeight));
        DrawInto(target, layers, false);
        const Drawn alone = DrawInto(target, layers, false);
        const Drawn together = DrawInto(target, layers, true);
        EXPECT_TRUE(std::ranges::equal(alone.pixels->Pixels(), together.pixels->Pixels())) << edge;
        EXPECT_NEAR(alone.filled - together.filled, 160 * 30 - seen, 0.5) << edge;
    }
}

// The stencil starts cleared, so what a mask confines can pass only where that mask's shapes were drawn; and once
// taken out, a mask holds back nothing drawn after it, wherever the list's pixels lie in the target and however it
// is split into parts.
TEST(CoveredDrawing, WhatAMaskLetsThroughIsDrawnOnlyOverTheMasksShapes) {
    constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBackground{0.2f, 0.4f, 0.6f};
    constexpr DrawList::Clip kOuter{20, 10, 60, 50}, kInner{40, 30, 90, 70}, kHole{40, 20, 110, 60};
    DrawList list;
    list.Begin(kAll, Affine{});
    const auto mask = [&](const DrawList::Clip& at) {
        list.BeginMask();
        list.AddQuad(nullptr, {at.left, at.bottom, at.right - at.left, at.top - at.bottom}, Color::White());
    };
    const auto everywhere = [&](const Color& color) { list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, color); };
    mask(kOuter), list.EndMask(), everywhere(kRed);
    mask(kInner), list.EndMask(), everywhere(kGreen), list.PopMask();
    list.PopMask();
    // The blue square, drawn round a hole after the outer mask is taken out, covers the edges of that mask too.
    mask(kHole), list.EndMask(false), everywhere(kBlue), list.PopMask();

    const auto inside = [](const DrawList::Clip& rect, int x, int y) {
        return x >= rect.left && x < rect.right && y >= rect.bottom && y < rect.top;
    };
    const int width = static_cast<int>(kWidth), height = static_cast<int>(kHeight);
    struct Setting {
        int dx, dy;
        /// Where the view is cut into two parts, through the outer mask and the hole, if it is.
        float cut;
    };
    for (const auto& [dx, dy, cut] : {Setting{0, 0, 0}, Setting{13, 7, 0}, Setting{13, 7, 50}}) {
        RenderTexture target(width + dx, height + dy);
        const auto left = static_cast<float>(dx), bottom = static_cast<float>(dy);
        const Rect frame{left, bottom, kWidth, kHeight};
        const std::array<Gpu::Layer, 1> layers{Gpu::Layer{&list, kAll, kBackground, frame}};
        const std::vector<DrawList::Clip> parts{{left, bottom, left + cut, bottom + kHeight},
                                                {left + cut, bottom, left + kWidth, bottom + kHeight}};
        const Drawn drawn =
            DrawInto(target, layers, false,
                     cut > 0 ? std::span<const DrawList::Clip>(parts) : std::span<const DrawList::Clip>{});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color want = !inside(kHole, x, y)                           ? kBlue
                                   : inside(kOuter, x, y) && inside(kInner, x, y) ? kGreen
                                   : inside(kOuter, x, y)                         ? kRed
                                                                                  : kBackground;
                ASSERT_EQ(drawn.pixels->Pixels()[(y + dy) * (width + dx) + x + dx], Pixel::From(want))
                    << x << "," << y << " in a frame at " << dx << "," << dy << " cut at " << cut;
            }
        // The blue square fills the whole view; the red one only the box round the outer mask's shape, and the green
        // one the inner mask's; each mask's shape is drawn at most twice, to put it in and to take it out, but the
        // hole's only once, as nothing reads the stencil after it. Drawn whole, the three squares fill the view three
        // times.
        const double masks = 2 * (1600 + 2000) + 2800, red = 42 * 42, green = 52 * 42;
        EXPECT_LE(drawn.filled, kWidth * kHeight + masks + red + green);
    }
}

}  // namespace

namespace {

/// Puts a picture on a list as a quad, or as the same two triangles given as six corners, which are not taken for a
/// quad and so are drawn whole. A scale tiles the picture at that size from the rectangle's bottom left.
struct Add {
    bool asQuad;
    void operator()(DrawList& list, const Sprite& sprite, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
                    float tiled = 0) const {
        const Texture* texture = sprite.GetTexture().get();
        if (asQuad)
            return tiled ? list.AddTiled(sprite, rect, Color::White(), tiled)
                         : list.AddQuad(texture, rect, Color::White(), uv);
        const Vec2 tile = sprite.Size() * tiled;
        const Rect at = tiled ? Rect{0, 0, rect.width / tile.x, rect.height / tile.y} : uv;
        const float right = rect.x + rect.width, top = rect.y + rect.height;
        const Pixel white{255, 255, 255, 255};
        const Vertex corners[4] = {{{rect.x, rect.y}, {at.x, at.y}, white},
                                   {{right, rect.y}, {at.x + at.width, at.y}, white},
                                   {{right, top}, {at.x + at.width, at.y + at.height}, white},
                                   {{rect.x, top}, {at.x, at.y + at.height}, white}};
        const std::array six{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
        list.AddTriangles(texture, six, tiled != 0);
    }
};

/// A clear part is left out only where it saves a draw's worth of pixels, so these lists are drawn larger.
constexpr float kClearScale = 3;
constexpr DrawList::Clip kAllLarger{0, 0, kWidth* kClearScale, kHeight* kClearScale};

Affine Larger(float turned = 0) {
    Affine larger;
    larger.x = {kClearScale * std::cos(turned), kClearScale * std::sin(turned), 0};
    larger.y = {-kClearScale * std::sin(turned), kClearScale * std::cos(turned), 0};
    return larger;
}

struct ClearCase {
    const char* what;
    std::function<void(const Sprite& clouds, DrawList&, const Add&)> draw;
    bool leavesOut;
};

// The clouds' picture is mostly clear. Where a quad shows only clear texels, drawing it leaves every pixel as it was,
// so a batch leaves that part out of itself.
TEST(CoveredDrawing, WhereItsOwnPictureIsClearABatchLeavesItselfOutAndGivesTheSamePixels) {
    static Material glow, silhouette, revealed;
    glow.shader = Material::Shader::Additive;
    glow.alpha = 0.6f;
    silhouette.shader = Material::Shader::Silhouette;
    silhouette.color = {0.2f, 0.4f, 0.8f};
    revealed.maskTexture = std::make_shared<Texture>(4, 4, Color::White());
    revealed.maskMode = Material::MaskMode::Reveal;
    constexpr Rect kStrip{-5.5f, 8, 230, 100};
    const std::vector<ClearCase> cases = {
        {"repeated sideways, between pixels",
         [](const Sprite& clouds, DrawList& list, const Add& add) {
             add(list, clouds, {-30.3f, 10.6f, 260, 80.2f}, {}, 80.2f / clouds.Size().y);
         },
         true},
        {"flipped and stretched",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             add(list, clouds, kStrip, {1, 0, -1, 1});
         },
         true},
        {"added on, through a see-through tint",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.SetMaterial(&glow);
             add(list, clouds, kStrip);
         },
         true},
        {"as a silhouette",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.SetMaterial(&silhouette);
             add(list, clouds, kStrip);
         },
         true},
        {"revealed through a mask picture",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.SetMaterial(&revealed);
             add(list, clouds, kStrip);
         },
         true},
        {"inside a stencil mask",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.BeginMask();
             list.AddQuad(nullptr, {10, 0, 150, 120}, Color::White());
             list.EndMask();
             add(list, clouds, kStrip);
             list.PopMask();
         },
         true},
        {"two apart in one batch",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             add(list, clouds, {-130, 8, 230, 100});
             add(list, clouds, {100, 8, 230, 100});
         },
         true},
        {"two in one batch, one over the clear parts of the other",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             add(list, clouds, kStrip);
             add(list, clouds, {kStrip.x + 3, kStrip.y + 2, kStrip.width, kStrip.height});
         },
         false},
        {"as a mask's shape, which begins at half an alpha, so that where it is clear it marks nothing",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.BeginMask();
             add(list, clouds, kStrip);
             list.EndMask();
             list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
             list.PopMask();
         },
         true},
        {"as a mask that takes every pixel, so that the stencil is marked where it is clear too",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.BeginMask(0);
             add(list, clouds, kStrip);
             list.EndMask();
             list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, {1, 0, 0, 1});
             list.PopMask();
         },
         false},
        {"turned a little",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             list.SetTransform(Larger(0.01f));
             add(list, clouds, kStrip);
         },
         false},
        {"so small that no clear part of it is worth a draw of its own",
         [&](const Sprite& clouds, DrawList& list, const Add& add) {
             add(list, clouds, {20, 20, 80, 30});
         },
         false},
    };

    const Pictures art;
    const SpritePtr clouds = Sprite::Load("fairy/land/clouds");
    for (const ClearCase& c : cases) {
        const auto draw = [&](bool asQuad) {
            DrawList list;
            list.Begin(kAllLarger, Larger());
            Sky(art, list);
            c.draw(*clouds, list, Add{asQuad});
            const std::array<Gpu::Layer, 1> layers{
                Gpu::Layer{&list, kAllLarger, Color::Black(), {0, 0, kAllLarger.right, kAllLarger.top}}};
            RenderTexture target(static_cast<int>(kAllLarger.right), static_cast<int>(kAllLarger.top));
            // The first drawing loads the pictures, and with them learns where they are clear.
            DrawInto(target, layers, false);
            const Drawn drawn = DrawInto(target, layers, false);
            EXPECT_TRUE(SameAsPlainly(target, layers, drawn)) << c.what;
            return drawn;
        };
        const Drawn whole = draw(false), quads = draw(true);
        EXPECT_TRUE(std::ranges::equal(whole.pixels->Pixels(), quads.pixels->Pixels())) << c.what;
        if (c.leavesOut) {
            EXPECT_LT(quads.filled, whole.filled - kAllLarger.right * kAllLarger.top / 20) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(quads.filled, whole.filled) << c.what;
        }
    }
}

// A picture painted at run time, clear but for a patch, as a nail's photograph is before much paint is on it, is drawn
// only round the patch, and one clear all over not at all. Its pixels are those of drawing it through a mask picture
// that lets everything through, which draws all of it.
TEST(CoveredDrawing, APicturePaintedAtRunTimeIsDrawnOnlyRoundWhatIsNotClear) {
    static Material through;
    through.maskTexture = std::make_shared<Texture>(4, 4, Color::White());
    through.maskMode = Material::MaskMode::Reveal;
    struct PaintedCase {
        const char* what;
        /// The patch's texels, from the bottom left of a square picture of `side` texels; none for a clear picture.
        int left, bottom, right, top;
        Rect uv;
        bool drawsSome;
        int side = 32;
    };
    const std::vector<PaintedCase> cases = {
        {"a patch in the middle", 12, 10, 20, 17, {0, 0, 1, 1}, true},
        {"a patch at the right edge, the picture shown past it", 26, 4, 32, 12, {-0.25f, -0.25f, 1.5f, 1.5f}, true},
        {"a patch in a corner, the picture flipped", 0, 0, 5, 5, {1, 0, -1, 1}, true},
        {"nothing", 0, 0, 0, 0, {0, 0, 1, 1}, false},
        // Its top right edge, found as 41 texels of 1/41, falls a hair short of 1.
        {"a patch at the top right edge of a picture of 41, shown past it", 30, 30, 41, 41, {0, 0, 1.5, 1.5}, true, 41},
    };
    const Pictures art;
    for (const PaintedCase& c : cases) {
        Texture painted(c.side, c.side);
        for (int y = c.bottom; y < c.top; ++y)
            for (int x = c.left; x < c.right; ++x) painted.SetPixel(x, y, {1, 0.5f, 0.2f, 0.75f});
        painted.Apply();
        const auto draw = [&](const Material* material) {
            DrawList list;
            list.Begin(kAll, Affine{});
            Sky(art, list);
            list.SetMaterial(material);
            list.AddQuad(&painted, {20.3f, 6.6f, 150, 104}, Color::White(), c.uv);
            const std::array<Gpu::Layer, 1> layers{Gpu::Layer{&list, kAll, Color::Black(), {0, 0, kWidth, kHeight}}};
            RenderTexture target(static_cast<int>(kWidth), static_cast<int>(kHeight));
            const Drawn drawn = DrawInto(target, layers, false);
            EXPECT_TRUE(SameAsPlainly(target, layers, drawn)) << c.what;
            return drawn;
        };
        const Drawn all = draw(&through), narrowed = draw(nullptr);
        EXPECT_TRUE(std::ranges::equal(all.pixels->Pixels(), narrowed.pixels->Pixels())) << c.what;
        const double sky = kWidth * kHeight, quad = 150 * 104;
        EXPECT_NEAR(all.filled, sky + quad, quad * 0.02) << c.what;
        if (c.drawsSome) {
            EXPECT_GT(narrowed.filled, sky) << c.what;
            EXPECT_LT(narrowed.filled, sky + quad / 2) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(narrowed.filled, sky) << c.what;
        }
    }
}

// Drawn in parts of the target over a copy of what lay beneath, as the window redraws what changed, a clear part is
// left out too, while the copy beneath it still shows there.
TEST(CoveredDrawing, AClearPartIsLeftOutOfEachPartDrawnAndTheCopyBeneathStillShowsThere) {
    const SpritePtr clouds = Sprite::Load("fairy/land/clouds");
    // The view fills all of the target, or lies between bars, as in a window wider than the scene.
    double filledAtCorner = 0;
    for (const Vec2& origin : {Vec2(0, 0), Vec2(24, 8)}) {
        constexpr float s = kClearScale;
        const DrawList::Clip target{0, 0, kAllLarger.right + 2 * origin.x, kAllLarger.top + 2 * origin.y};
        const std::array<DrawList::Clip, 2> parts{
            DrawList::Clip{origin.x, origin.y, 96 * s + origin.x, 64 * s + origin.y},
            DrawList::Clip{112 * s + origin.x, 48 * s + origin.y, 192 * s + origin.x, 112 * s + origin.y}};
        const auto draw = [&](bool asQuad) {
            DrawList list;
            list.Begin(kAllLarger, Larger());
            Add{asQuad}(list, *clouds, {-30.3f, 10.6f, 260, 80.2f}, {}, 80.2f / clouds->Size().y);
            const std::array<Gpu::Layer, 1> layers{
                Gpu::Layer{&list, kAllLarger, std::nullopt, {origin.x, origin.y, kAllLarger.right, kAllLarger.top}}};
            RenderTexture picture(static_cast<int>(target.right), static_cast<int>(target.top));
            DrawInto(picture, layers, true);
            DrawList wipe;
            wipe.Begin(target, Affine{});
            const std::array<Gpu::Layer, 1> magenta{
                Gpu::Layer{&wipe, target, Color{1, 0, 1}, {0, 0, target.right, target.top}}};
            DrawInto(picture, magenta, false);
            // Nothing opaque is drawn over the parts, so all of them is left to the copy beneath.
            const std::vector<DrawList::Clip> seen = Gpu::Uncovered(layers, parts);
            EXPECT_TRUE(std::ranges::equal(seen, parts));
            return DrawInto(picture, layers, true, parts);
        };
        const Drawn whole = draw(false), quads = draw(true);
        EXPECT_TRUE(std::ranges::equal(whole.pixels->Pixels(), quads.pixels->Pixels())) << origin.x;
        EXPECT_LT(quads.filled, whole.filled - 96 * 64 * s * s / 4) << origin.x;
        // Between bars the same parts of the view are left out as where it starts at the target's corner.
        if (origin.x == 0) filledAtCorner = quads.filled;
        EXPECT_NEAR(quads.filled, filledAtCorner, 1) << origin.x;
    }
}

}  // namespace
