/*
 * Draws pictures one after another through the same Damage and checks which rectangles it reports
 * as differing from the picture before. In each picture Begin comes first, then Add for each draw
 * list in drawing order, and then Changed gives the answer; the Damage alone carries state from
 * one picture to the next, so the draw lists are built afresh. The early tests go through Next,
 * which puts a backdrop under what the test draws, and judge the answer with Covers for what must
 * be redrawn and Touches for what must be left alone. The last two tests look at batch numbers
 * instead: the first batch that changed in a tile, and how far the order of batches held.
 */
#include "engine/render/damage.h"

#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using Clip = DrawList::Clip;

// The expected areas below spell these sizes out as 640 and 320, so a change here needs the same
// change there.
constexpr int kWidth = 640, kHeight = 320;
constexpr Color kRed{1, 0, 0}, kClear = Color::Clear();

/// A picture of one list: a backdrop and whatever `draw` adds over it.
std::vector<Clip> Next(Damage& damage, const std::function<void(DrawList&)>& draw,
                       std::optional<Color> clear = Color::Black()) {
    // The list lives only for this call. A second call with the same `draw` builds an equal list
    // from nothing, so an empty answer means that the contents were found alike, not that the same
    // list was seen again.
    DrawList list;
    list.Begin({0, 0, kWidth, kHeight}, Affine{});
    list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, {0.2f, 0.4f, 0.6f});
    draw(list);
    damage.Begin(kWidth, kHeight);
    damage.Add(list, {0, 0, kWidth, kHeight}, clear);
    return damage.Changed();
}

// Samples the centre of each pixel in the area and asks that some rectangle hold it. Different
// pixels may be held by different rectangles, so an area split among several still counts as
// covered. An area without pixels is covered by anything.
bool Covers(const std::vector<Clip>& rectangles, const Clip& area) {
    for (float x = area.left + 0.5f; x < area.right; x += 1)
        for (float y = area.bottom + 0.5f; y < area.top; y += 1) {
            const bool inside = std::ranges::any_of(
                rectangles, [&](const Clip& r) { return x > r.left && x < r.right && y > r.bottom && y < r.top; });
            if (!inside) return false;
        }
    return true;
}

// The comparisons are strict, so rectangles that only share an edge do not touch: one ending at x
// = 140 and one starting there are apart.
bool Touches(const std::vector<Clip>& rectangles, const Clip& area) {
    return std::ranges::any_of(rectangles, [&](const Clip& r) {
        return r.left < area.right && area.left < r.right && r.bottom < area.top && area.bottom < r.top;
    });
}

// A plain sum, which would count an overlap twice; it equals the redrawn area only because the
// rectangles are checked to lie apart.
float Area(const std::vector<Clip>& rectangles) {
    float area = 0;
    for (const Clip& r : rectangles) area += (r.right - r.left) * (r.top - r.bottom);
    return area;
}

// Compared with ==, this asks for exactly one rectangle of the full size, not for several that add
// up to it.
const std::vector<Clip> kWhole{{0, 0, kWidth, kHeight}};

// With nothing to compare against, the whole picture counts as changed, and Forget brings that
// state back. The third drawing shows that a picture which changed nothing is still a good one to
// compare the next with.
TEST(Damage, TheFirstPictureIsWholeAndTheSameAgainIsNothing) {
    Damage damage;
    const auto still = [](DrawList& list) { list.AddQuad(nullptr, {100, 100, 50, 50}, kRed); };
    EXPECT_EQ(Next(damage, still), kWhole);
    EXPECT_TRUE(Next(damage, still).empty());
    EXPECT_TRUE(Next(damage, still).empty());
    damage.Forget();
    EXPECT_EQ(Next(damage, still), kWhole);
}

// Each case draws a first picture and then a second; only what differs between them may be redrawn.
TEST(Damage, MarksTheOldAndNewPlacesOfWhatChangedAndLittleElse) {
    // `changed` must be covered in full and `unchanged` must not be touched at all. What lies in
    // neither may go either way, which leaves room for rectangles coarser than the shapes.
    struct Case {
        const char* what;
        std::function<void(DrawList&)> first, second;
        std::vector<Clip> changed, unchanged;
    };
    // The returned function captures by value, because it is kept in a case and called long after
    // these parameters are gone.
    const auto square = [](float x, float y, Color color = kRed) {
        return [=](DrawList& list) { list.AddQuad(nullptr, {x, y, 40, 40}, color); };
    };
    // Draws `a` and then `b`, so `b` lies on top where they overlap; swapping the arguments swaps
    // the order of drawing and nothing else.
    const auto both = [](auto a, auto b) {
        return [=](DrawList& list) {
            a(list);
            b(list);
        };
    };
    const auto nothing = [](DrawList&) {};
    // The red quad stays at 80 to 200 both ways and only the mask's shape moves. With the mask at
    // 100 the red shows from 100 to 140, and with it at 140 from 140 to 180, so the change runs
    // from 100 to 180 across and from 100 to 140 up.
    const auto masked = [](float maskX) {
        return [=](DrawList& list) {
            list.BeginMask();
            list.AddQuad(nullptr, {maskX, 100, 40, 40}, Color::White());
            list.EndMask();
            list.AddQuad(nullptr, {80, 80, 120, 120}, kRed);
            list.PopMask();
        };
    };
    // Static, so the lambdas below can use it without capturing it, and one texture serves both
    // pictures of a case: a difference can then come only from place or order.
    static const auto picture = std::make_shared<Texture>(4, 4, Color{0, 0, 1});
    const auto pictureAt = [](float x) {
        return [=](DrawList& list) { list.AddQuad(picture.get(), {x, 100, 40, 40}, Color::White()); };
    };
    // Squares of a kind, each in a batch of its own: those of one kind are alike but for where they lie.
    const auto ofKind = [](int kind, float x, float y) {
        // The clip is narrower by one pixel for each step of `kind`, which keeps neighbouring
        // kinds from sharing a batch. The colour goes by `kind` as well, so two squares of one
        // kind differ in position alone.
        return [=](DrawList& list) {
            list.PushClip({0, 0, kWidth - static_cast<float>(kind), kHeight});
            list.AddQuad(nullptr, {x, y, 40, 40}, {1, 0.2f * kind, 0});
            list.PopClip();
        };
    };
    // Masks as a painter puts them in and takes them out again, each around what it lets through.
    const auto inMask = [](Rect shape, std::function<void(DrawList&)> draw) {
        return [=](DrawList& list) {
            list.BeginMask();
            list.AddQuad(nullptr, shape, Color::White());
            list.EndMask();
            draw(list);
            list.PopMask();
        };
    };
    // The two shapes lie apart, 100 to 300 and 400 to 500 across, so what is painted through the
    // nail cannot show through the lens.
    const Rect lens{100, 100, 200, 100}, nail{400, 100, 100, 100};
    // Through the lens only the part from 100 to 180 of this quad shows, which is why the case
    // expects that part to stay untouched.
    const auto beneath = [](DrawList& list) { list.AddQuad(nullptr, {80, 80, 100, 100}, kRed); };
    const auto over = [](DrawList& list) { list.AddQuad(picture.get(), {200, 120, 80, 60}, Color::White()); };
    const auto paint = [](DrawList& list) { list.AddQuad(nullptr, {420, 120, 20, 20}, {0, 1, 0}); };
    // Inside a mask that shows what lies outside it, a mask nested so that taking it out also takes out the outer
    // one where they overlap: what is drawn outside after it then shows there.
    const auto nested = [](bool inner) {
        // The outer mask spans 100 to 300 by 100 to 200 and the inner one 250 to 350 by 150 to
        // 250. They share 250 to 300 by 150 to 200, and that is the area the case expects to
        // change when the inner one is left out.
        return [=](DrawList& list) {
            list.BeginMask();
            list.AddQuad(nullptr, {100, 100, 200, 100}, Color::White());
            list.EndMask(false);
            list.AddQuad(nullptr, {20, 260, 20, 20}, kRed);
            if (inner) {
                list.BeginMask();
                list.AddQuad(nullptr, {250, 150, 100, 100}, Color::White());
                list.EndMask();
                list.AddQuad(nullptr, {500, 20, 20, 20}, kRed);
                list.PopMask();
            }
            // Covers the whole picture, so that any difference the inner mask leaves behind in the
            // masking becomes visible.
            list.AddQuad(picture.get(), {0, 0, kWidth, kHeight}, Color::White());
            list.PopMask();
        };
    };
    // Two dots far apart in a batch of their own, as a spray of paint is.
    const auto dots = [](DrawList& list) {
        // A clip one pixel narrower than the picture keeps the dots out of the backdrop's batch,
        // which is drawn under the full clip.
        list.PushClip({0, 0, kWidth - 1, kHeight});
        list.AddQuad(nullptr, {100, 100, 40, 40}, kRed);
        list.AddQuad(nullptr, {500, 250, 40, 40}, kRed);
        list.PopClip();
    };
    // Each expected area joins the old place and the new. A square going from 0 to 2 marks 0 to
    // 42, as it is 40 wide. Where two pictures change places in the order, they lie at 100 to 140
    // and 120 to 160, and only the shared 120 to 140 looks different. The square at 700 starts to
    // the right of the 640 pixels, so its move shows nowhere.
    const std::vector<Case> cases{
        {"a square moves",
         square(100, 100),
         square(300, 100),
         {{100, 100, 140, 140}, {300, 100, 340, 140}},
         {{200, 200, 280, 300}, {500, 0, 640, 320}}},
        {"a square turns red",
         square(100, 100, {0, 1, 0}),
         square(100, 100),
         {{100, 100, 140, 140}},
         {{0, 200, 640, 320}}},
        {"a square comes between two that stay",
         both(square(0, 0), square(600, 280)),
         both(square(0, 0), both(square(300, 150, {0, 0, 1}), square(600, 280))),
         {{300, 150, 340, 190}},
         {{0, 0, 40, 40}, {600, 280, 640, 320}}},
        {"a square goes", both(square(0, 0), square(300, 150)), square(0, 0), {{300, 150, 340, 190}}, {{0, 0, 40, 40}}},
        {"two far apart move, each its own rectangle",
         both(square(0, 0), square(600, 280)),
         both(square(2, 0), square(598, 280)),
         {{0, 0, 42, 40}, {598, 280, 640, 320}},
         {{200, 80, 440, 240}}},
        {"dots of one batch that come mark each dot, not the box round them",
         nothing,
         dots,
         {{100, 100, 140, 140}, {500, 250, 540, 290}},
         {{160, 0, 480, 320}, {0, 160, 640, 240}}},
        {"what moves beyond the edge changes nothing", square(700, 100), square(720, 100), {}, {kWhole}},
        {"what moves fully transparent changes nothing",
         square(100, 100, kClear),
         square(200, 100, kClear),
         {},
         {kWhole}},
        {"what becomes transparent is gone",
         square(100, 100),
         square(100, 100, kClear),
         {{100, 100, 140, 140}},
         {{200, 0, 640, 320}}},
        {"a mask moves over what it lets through",
         masked(100),
         masked(140),
         {{100, 100, 180, 140}},
         {{0, 0, 80, 320}, {200, 0, 640, 320}}},
        {"two overlapping pictures change places in the order",
         both(square(100, 100), pictureAt(120)),
         both(pictureAt(120), square(100, 100)),
         {{120, 100, 140, 140}},
         {{200, 0, 640, 320}, {0, 200, 640, 320}}},
        {"two come before two that stay, the first like the last of those",
         both(ofKind(1, 0, 0), both(ofKind(2, 300, 150), ofKind(3, 600, 280))),
         both(both(ofKind(1, 0, 0), ofKind(3, 100, 100)),
              both(ofKind(4, 200, 200), both(ofKind(2, 300, 150), ofKind(3, 600, 280)))),
         {{100, 100, 140, 140}, {200, 200, 240, 240}},
         {{300, 150, 340, 190}, {600, 280, 640, 320}}},
        {"a mask taken out and put in again around something new changes only that",
         inMask(lens, both(beneath, over)),
         both(inMask(lens, beneath), both(inMask(nail, paint), inMask(lens, over))),
         {{420, 120, 440, 140}},
         {{100, 100, 180, 180}, {200, 120, 280, 180}, {0, 220, 640, 320}}},
        {"a mask nested in one that shows its outside changes all it reaches",
         nested(true),
         nested(false),
         {{250, 150, 300, 200}},
         {{0, 0, 90, 320}, {360, 60, 640, 320}}},
        {"what clears all of it redraws all of it",
         nothing,
         [](DrawList& list) {
             // Lies over the backdrop everywhere, so no part of the old picture is left to keep
             // and the list of unchanged areas is empty.
             list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, kRed);
         },
         kWhole,
         {}},
    };
    // Each case gets a Damage of its own, so that no case is compared with the last picture of the
    // one before. The first answer is dropped, being the whole picture whatever is drawn.
    for (const Case& c : cases) {
        Damage damage;
        Next(damage, c.first);
        const std::vector<Clip> changed = Next(damage, c.second);
        for (const Clip& area : c.changed) EXPECT_TRUE(Covers(changed, area)) << c.what;
        for (const Clip& area : c.unchanged) EXPECT_FALSE(Touches(changed, area)) << c.what;
        // Overlapping rectangles would have the shared pixels redrawn more than once, and would
        // make the area below count them twice.
        for (size_t i = 0; i < changed.size(); ++i)
            for (size_t j = i + 1; j < changed.size(); ++j)
                EXPECT_FALSE(Touches({changed[i]}, changed[j])) << c.what << ": rectangles overlap";
        // Keeps the answer from passing by marking far too much. For the square that moves, the
        // two places make 3200 pixels, so the limit is 3200 * 4 + 2 * 4096 = 20992 of the
        // picture's 204800. A case that expects no change allows no area at all.
        EXPECT_LE(Area(changed), c.changed.empty() ? 0 : Area(c.changed) * 4 + 64 * 64 * c.changed.size()) << c.what;
    }
}

TEST(Damage, APictureChangedInPlaceAndANewBackgroundAreSeen) {
    const auto picture = std::make_shared<Texture>(8, 8, kRed);
    const auto showPicture = [&](DrawList& list) { list.AddQuad(picture.get(), {200, 100, 64, 64}, Color::White()); };
    Damage damage;
    Next(damage, showPicture);
    EXPECT_TRUE(Next(damage, showPicture).empty());
    // Setting a pixel alters the texture's own copy, and the picture counts as unchanged until
    // Apply. The pointer and the quad stay the same throughout, so the change has to be found in
    // the texture itself.
    picture->SetPixel(0, 0, Color::White());
    EXPECT_TRUE(Next(damage, showPicture).empty()) << "only Apply shows it";
    picture->Apply();
    EXPECT_TRUE(Covers(Next(damage, showPicture), {200, 100, 264, 164}));
    // The clear colour alone is different here. It marks everything, even though the backdrop is
    // drawn over all of it.
    EXPECT_EQ(Next(damage, showPicture, Color::White()), kWhole);
}

// A page painted at run time, mostly clear and shown four pixels to its pixel: only where paint comes, goes or was
// changes the picture, with a pixel of the page more for the filtering.
TEST(Damage, APaintedPageChangesOnlyWhereItIsNotClear) {
    // Made without a colour, the page starts out clear, which the first check after Apply relies
    // on.
    const auto page = std::make_shared<Texture>(64, 64);
    const auto showPage = [&](DrawList& list) { list.AddQuad(page.get(), {100, 40, 256, 256}, Color::White()); };
    const auto paint = [&](int x, int y, const Color& color) {
        // Paints a square of 4 by 4 page pixels and applies once at the end, so one call makes one
        // change.
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx) page->SetPixel(x + dx, y + dy, color);
        page->Apply();
    };
    // The page's pixels on the screen.
    const auto at = [](int x0, int y0, int x1, int y1) {
        // Page pixel 8 starts at 100 + 4 * 8 = 132 across and 40 + 4 * 8 = 72 up.
        return Clip{100.f + 4 * x0, 40.f + 4 * y0, 100.f + 4 * x1, 40.f + 4 * y1};
    };
    Damage damage;
    Next(damage, showPage);
    // Applies without having painted anything, so a new Apply alone must not count as a change.
    page->Apply();
    EXPECT_TRUE(Next(damage, showPage).empty()) << "a clear page shows nothing";

    // The paint fills page pixels 8 to 12, and one more on each side gives the 7 to 13 that must
    // be covered. The areas that must stay untouched start at 20, which leaves some slack for
    // coarser rectangles.
    paint(8, 8, kRed);
    std::vector<Clip> changed = Next(damage, showPage);
    EXPECT_TRUE(Covers(changed, at(7, 7, 13, 13)));
    EXPECT_FALSE(Touches(changed, at(20, 0, 64, 64)));
    EXPECT_FALSE(Touches(changed, at(0, 20, 64, 64)));

    // The first square of paint stays as it was, so only the new one, 40 to 44 across, has to be
    // covered.
    paint(40, 8, kRed);
    changed = Next(damage, showPage);
    EXPECT_TRUE(Covers(changed, at(39, 7, 45, 13)));
    EXPECT_FALSE(Touches(changed, at(0, 20, 64, 64)));

    // Both squares of paint vanish at once. The area asked for runs from 7 to 45 across, so it
    // takes in the gap between them as well.
    page->Fill(kClear);
    page->Apply();
    changed = Next(damage, showPage);
    EXPECT_TRUE(Covers(changed, at(7, 7, 45, 13))) << "where the paint was";
    EXPECT_FALSE(Touches(changed, at(0, 20, 64, 64)));
}

// An opaque picture painted at run time, shown four pixels to its pixel, changed in place, put in the place of another
// of its size, or used as a mask: only the squares of it that differ change the picture.
TEST(Damage, APicturePaintedAtRunTimeChangesOnlyWhereItsPixelsDo) {
    // Gives a new texture on each call, so the picture and the mask can be painted separately.
    const auto page = [] { return std::make_shared<Texture>(64, 64, Color{0, 0, 1}); };
    const auto patch = [](Texture& texture, int x, int y) {
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx) texture.SetPixel(x + dx, y + dy, kRed);
        texture.Apply();
    };
    const auto at = [](int x0, int y0, int x1, int y1) {
        return Clip{100.f + 4 * x0, 40.f + 4 * y0, 100.f + 4 * x1, 40.f + 4 * y1};
    };
    TexturePtr shown = page();
    Material masked;
    masked.maskTexture = page();
    const auto show = [&](const Material* material) {
        // Holds `shown` by reference, so a texture put into it later is the one drawn, while the
        // material pointer is copied. The material is set before the quad because it applies to
        // what is added after it.
        return [&shown, material](DrawList& list) {
            list.SetMaterial(material);
            list.AddQuad(shown.get(), {100, 40, 256, 256}, Color::White());
        };
    };
    Damage damage;
    Next(damage, show(nullptr));

    patch(*shown, 40, 40);
    std::vector<Clip> changed = Next(damage, show(nullptr));
    EXPECT_TRUE(Covers(changed, at(40, 40, 44, 44))) << "changed in place";
    EXPECT_FALSE(Touches(changed, at(0, 0, 24, 64)));
    EXPECT_FALSE(Touches(changed, at(0, 0, 64, 24)));

    // The copy still has the red patch at 40, so it differs from the picture shown before only in
    // the patch now painted at 8. A comparison by pointer alone would mark the whole quad and fail
    // the checks on what stays untouched.
    shown = shown->Copy();
    patch(*shown, 8, 8);
    changed = Next(damage, show(nullptr));
    EXPECT_TRUE(Covers(changed, at(8, 8, 12, 12))) << "put in the place of another";
    EXPECT_FALSE(Touches(changed, at(20, 0, 64, 64)));
    EXPECT_FALSE(Touches(changed, at(0, 20, 64, 64)));

    // Putting the material on may itself change the picture, so this answer is dropped; the next
    // one then shows the effect of the mask's patch alone.
    Next(damage, show(&masked));
    patch(*masked.maskTexture, 24, 48);
    changed = Next(damage, show(&masked));
    EXPECT_TRUE(Covers(changed, at(24, 48, 28, 52))) << "as a mask";
    EXPECT_FALSE(Touches(changed, at(0, 0, 64, 40)));

    // With 32 pixels a side instead of 64 there is no matching of pixel to pixel, so the whole
    // quad has to be marked, though both textures have the same blue ground.
    shown = std::make_shared<Texture>(32, 32, Color{0, 0, 1});
    EXPECT_TRUE(Covers(Next(damage, show(&masked)), at(0, 0, 64, 64))) << "another of another size";
}

// A picture that is not repeated shows its edge pixels wherever its corners reach beyond it, so a change at its edge
// changes all that lies beyond: as a page whose clear part is left out, as a picture changed in place, as a mask.
TEST(Damage, AChangeAtAPicturesEdgeReachesAllThatShowsItBeyond) {
    // The picture's 64 pixels across are shown over 128, and its right edge over the 128 beyond them.
    const auto at = [](int x0, int y0, int x1, int y1) {
        // Across, 256 screen pixels show 128 picture pixels, 2 for each; upwards they show 64, 4
        // for each. The picture's right edge, at 64, therefore falls at 100 + 2 * 64 = 228, the
        // middle of the quad.
        return Clip{100.f + 2 * x0, 40.f + 4 * y0, 100.f + 2 * x1, 40.f + 4 * y1};
    };
    // Paints only the last column, 63, in rows 24 to 27, the pixels that are shown again all the
    // way to the right.
    const auto edge = [](Texture& texture, const Color& color) {
        for (int y = 24; y < 28; ++y) texture.SetPixel(63, y, color);
        texture.Apply();
    };
    Material masked;
    masked.maskTexture = std::make_shared<Texture>(64, 64, Color::White());
    // `changed` is the texture that gets painted between the two drawings: the picture itself in
    // two cases, and the material's mask in the last.
    struct Case {
        const char* what;
        TexturePtr picture;
        const Material* material;
        Texture* changed;
    };
    // Each case has a picture of its own, so paint from one case never shows in another.
    const auto clearPage = std::make_shared<Texture>(64, 64);
    const auto opaque = std::make_shared<Texture>(64, 64, Color{0, 0, 1});
    const auto underMask = std::make_shared<Texture>(64, 64, Color{0, 0, 1});
    const std::vector<Case> cases{
        {"a clear page painted at its edge", clearPage, nullptr, clearPage.get()},
        {"a picture changed at its edge", opaque, nullptr, opaque.get()},
        {"a mask changed at its edge", underMask, &masked, masked.maskTexture.get()},
    };
    for (const Case& c : cases) {
        const auto show = [&](DrawList& list) {
            list.SetMaterial(c.material);
            // The last argument takes the picture's corners to 2 across and 1 up, twice its width,
            // so the right half of the quad lies beyond the picture.
            list.AddQuad(c.picture.get(), {100, 40, 256, 256}, Color::White(), {0, 0, 2, 1});
        };
        Damage damage;
        Next(damage, show);
        edge(*c.changed, kRed);
        const std::vector<Clip> changed = Next(damage, show);
        // From column 63 to the quad's right end and over the four painted rows: 226 to 356 across
        // and 136 to 152 up on the screen.
        EXPECT_TRUE(Covers(changed, at(63, 24, 128, 28))) << c.what;
        EXPECT_FALSE(Touches(changed, at(0, 0, 40, 64))) << c.what;
        EXPECT_FALSE(Touches(changed, at(0, 36, 128, 64))) << c.what;
    }
}

TEST(Damage, ScatteredChangesAreCoarsenedAndNeverOverlap) {
    Damage damage;
    // The remainders scatter the dots without chance, so each run draws the same ones: dot 20 lies
    // at 740 % 600 = 140 across and 1060 % 300 = 160 up. `shift` moves them all to the right by
    // the same amount.
    const auto dots = [](float shift) {
        return [=](DrawList& list) {
            for (int i = 0; i < 300; ++i)
                list.AddQuad(nullptr,
                             {static_cast<float>(i * 37 % 600) + shift, static_cast<float>(i * 53 % 300), 3, 3}, kRed);
        };
    };
    Next(damage, dots(0));
    const std::vector<Clip> changed = Next(damage, dots(1));
    EXPECT_LE(changed.size(), static_cast<size_t>(Damage::kMostRectangles));
    // A dot 3 wide that moves by 1 leaves its old place and takes its new one within 4 pixels,
    // hence a width of 4 and a height of 3.
    for (int i = 0; i < 300; ++i)
        EXPECT_TRUE(Covers(changed, {static_cast<float>(i * 37 % 600), static_cast<float>(i * 53 % 300),
                                     static_cast<float>(i * 37 % 600) + 4, static_cast<float>(i * 53 % 300) + 3}));
    for (size_t i = 0; i < changed.size(); ++i)
        for (size_t j = i + 1; j < changed.size(); ++j) EXPECT_FALSE(Touches({changed[i]}, changed[j]));
}

}  // namespace

namespace {

/// A square in a batch of its own: each clip makes one.
void Square(DrawList& list, float x, float y, Color color, float clipRight) {
    // The callers pass right edges that lie well beyond the squares, so the clip separates batches
    // without cutting anything off.
    list.PushClip({0, 0, clipRight, kHeight});
    list.AddQuad(nullptr, {x, y, 40, 40}, color);
    list.PopClip();
}

}  // namespace

// The backdrop is batch 0, a still square 1 and a square over it 2.
TEST(Damage, EachTileKnowsTheFirstBatchThatChangedThereAndWhetherTheOrderHeld) {
    Damage damage;
    // Without the still square the one over it moves down from batch 2 to batch 1, which is how
    // the test breaks the order.
    const auto picture = [](float overX, Color still, bool withStill = true) {
        return [=](DrawList& list) {
            if (withStill) Square(list, 96, 96, still, kWidth - 1);
            Square(list, overX, 96, kRed, kWidth - 2);
        };
    };
    // Takes a point in pixels and divides by the tile size, so any point within a tile gives the
    // same answer.
    const auto tileAt = [&](float x, float y) {
        return damage.FirstChange(static_cast<int>(x) / Damage::kTile, static_cast<int>(y) / Damage::kTile);
    };
    const Color blue{0, 0, 1};
    Next(damage, picture(96, blue));
    ASSERT_FALSE(Next(damage, picture(104, blue)).empty());
    EXPECT_TRUE(damage.KeptOrder());
    EXPECT_EQ(damage.SeenBatches(), 3u);
    // At 120, 120 both squares are present, the still one from 96 to 136 and the moving one from
    // 104 to 144, yet the answer is 2 because batch 1 stayed the same.
    EXPECT_EQ(tileAt(120, 120), 2u) << "where the moving square lies over the still one";
    EXPECT_EQ(tileAt(300, 200), Damage::kUnchanged);
    EXPECT_EQ(damage.BatchOf(2), 2u);

    // Now batch 1 changes colour while batch 2 moves, and the lower of the two numbers is the one
    // the tile reports.
    Next(damage, picture(112, {0, 1, 0}));
    EXPECT_TRUE(damage.KeptOrder());
    EXPECT_EQ(tileAt(120, 120), 1u) << "the square beneath changed too";

    Next(damage, picture(112, {0, 1, 0}, false));
    EXPECT_FALSE(damage.KeptOrder()) << "a batch went";
    EXPECT_EQ(damage.KeptOrderBelow(), 1u) << "the backdrop keeps its number";
    // The same two batches again: the order is judged against the picture just before, so the loss
    // of the still square no longer counts.
    Next(damage, picture(112, {0, 1, 0}, false));
    EXPECT_TRUE(damage.KeptOrder());
    EXPECT_EQ(damage.KeptOrderBelow(), Damage::kUnchanged);
}

// A batch that comes or goes renumbers only those after it, in its own list and in the lists drawn after it.
TEST(Damage, TheOrderHoldsBelowTheFirstBatchThatCameOrWent) {
    using Squares = std::vector<int>;
    struct Case {
        const char* what;
        Squares before, after, overBefore, overAfter;
        // Both are numbers in the later picture. When square 2 comes between 1 and 3, with 4 in
        // the overlay, the new batches are backdrop 0, then 1, 2, 3 and 4. Those below 2 kept
        // their number, and from 3 on they match the old ones counted from the end. If nothing
        // lies above the change, `keptFrom` is the number of batches, as 4 in the first case.
        uint32_t keptBelow, keptFrom;
    };
    // The backdrop is batch 0 and each square, named by a number, a batch of its own after it; a second list, drawn
    // after the first, holds the overlay's squares. Above the last that came or went, the batches keep their places
    // counted from the end.
    const Case cases[] = {
        {"one came on top", {1, 2}, {1, 2, 3}, {}, {}, 3, 4},
        {"the top one went", {1, 2, 3}, {1, 2}, {}, {}, 3, 3},
        {"the first square went", {1, 2}, {2}, {}, {}, 1, 1},
        {"one came between", {1, 3}, {1, 2, 3}, {4}, {4}, 2, 3},
        {"one came in the list after", {1, 2}, {1, 2}, {4}, {4, 5}, 4, 5},
        {"the first list lost its top one, so the next starts sooner", {1, 2, 3}, {1, 2}, {4}, {4}, 3, 3},
        {"nothing came or went", {1, 2}, {1, 2}, {4}, {4}, Damage::kUnchanged, 0},
    };
    for (const Case& c : cases) {
        Damage damage;
        const auto picture = [&](const Squares& squares, const Squares& overlay) {
            DrawList list, over;
            list.Begin({0, 0, kWidth, kHeight}, Affine{});
            list.AddQuad(nullptr, {0, 0, kWidth, kHeight}, {0.2f, 0.4f, 0.6f});
            over.Begin({0, 0, kWidth, kHeight}, Affine{});
            // A square's name sets its place, colour and clip, so the same name gives the same
            // batch contents in both pictures. At 60 pixels apart and 40 wide the squares never
            // overlap, so one that comes or goes is always visible.
            for (auto [into, names] : {std::pair{&list, &squares}, std::pair{&over, &overlay}})
                for (const int name : *names)
                    Square(*into, 60.f * name, 96, {1, 0.1f * name, 0}, kWidth - static_cast<float>(name));
            // One Begin for both lists, then the lists in drawing order, as the numbers of the
            // second list follow on from those of the first.
            damage.Begin(kWidth, kHeight);
            damage.Add(list, {0, 0, kWidth, kHeight}, Color::Black());
            // No clear colour here, since this list is drawn over the first and must leave it
            // showing.
            damage.Add(over, {0, 0, kWidth, kHeight}, std::nullopt);
            return damage.Changed();
        };
        // Drawn twice, so that the first picture, which has nothing before it, is out of the way
        // and the order is known to hold before the change.
        picture(c.before, c.overBefore);
        picture(c.before, c.overBefore);
        ASSERT_TRUE(damage.KeptOrder()) << c.what;
        const bool changed = !picture(c.after, c.overAfter).empty();
        // A change in the order and a change in the picture have to come together: each case in
        // which a square comes or goes must mark something, and the last case nothing.
        EXPECT_EQ(changed, c.keptBelow != Damage::kUnchanged) << c.what;
        EXPECT_EQ(damage.KeptOrderBelow(), c.keptBelow) << c.what;
        EXPECT_EQ(damage.KeptOrderFrom(), c.keptFrom) << c.what;
    }
}
