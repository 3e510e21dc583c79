// A parent drags the window's corner while the child is playing.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

using namespace engine;

// The left end is found by swiping in a narrow window and remembered. Widening the window there
// must not move the edge, and after narrowing it again the same end must be within reach.
TEST(ResizedWindow, TheViewEndsWhereTheSceneDoes) {
    constexpr int kHeight = 720, kNarrow = 960, kWide = 1600;
    test::PlayDriver play({.width = kNarrow, .height = kHeight});
    test::SkipTutorial();
    play.Start();
    const auto leftEdge = [] { return Camera::Main()->WorldRect().Min().x; };
    const auto swipeToLeftEnd = [&] {
        // Each swipe covers 45% of the width, 432 pixels of 960, so eight of them pull the scene
        // by up to 3.6 window widths. The pause after them lets the camera come to rest before its
        // edge is read.
        for (int swipe = 0; swipe < 8; ++swipe) play.Drag(play.AtShare(0.3f, 0.01f), play.AtShare(0.75f, 0.01f), 0.2f);
        play.Wait(1.f);
    };
    for (const char* scene : {"Map", "BeautySalonRework", "TibloHouseFirstFloor", "PlayerHouseFirstFloorCreator"}) {
        SCOPED_TRACE(scene);
        play.Enter(scene);
        play.Wait(1.5f);
        swipeToLeftEnd();
        const float end = leftEdge();

        // From 960 to 1600 at the same height the view grows by two thirds of its width. If the
        // camera kept its centre, the left edge would move out by a third of the old width, past
        // the end of the scene.
        Screen::SetSize(kWide, kHeight);
        play.Step(3);
        EXPECT_NEAR(leftEdge(), end, 0.05f) << "the outside shows";

        Screen::SetSize(kNarrow, kHeight);
        // The camera may have been pushed away from the end while the window was wide, so it is
        // swiped back first. Limits still worked out for the wide view would stop it short of the
        // old end.
        swipeToLeftEnd();
        EXPECT_NEAR(leftEdge(), end, 0.05f) << "the end is out of reach";
    }
}

TEST(ResizedWindow, OpenPanelsKeepTheirButtonsInReach) {
    struct Case {
        const char* scene;
        const char* opener;
        // Looked up by name after each resize. A null opener in a case means that the scene is
        // tested as it loads, with nothing to open first.
        std::vector<const char*> buttons;
    };
    const std::vector<Case> cases = {
        {"TibloHouseFirstFloor", "OpenButton", {"AddCharacter", "OpenButton"}},
        {"MiniGamesHub", "Hud/Book", {"CloseBook", "PreviousPage", "NextPage"}},
        {"Map", "CollectionButton", {"Shop/Close", "CommonPack/Buy"}},
        {"PlayerHouseFirstFloorCreator", "BedRoomTab", {"Hud/Done", "BedRoomTab", "Shelf/Close"}},
        {"Dressing", nullptr, {"Back", "Apply"}},
    };
    test::PlayDriver play;
    test::SkipTutorial();
    play.Start();
    for (const Case& panel : cases) {
        SCOPED_TRACE(panel.scene);
        // The case before leaves the window at 1600 wide. Going back to 1280x720 first makes every
        // panel open in the same shape and meet the other shapes only while it is open.
        Screen::SetSize(1280, 720);
        play.Enter(panel.scene);
        play.Wait(1.5f);
        if (panel.opener) {
            play.Tap(panel.opener);
            play.Wait(2.f);
        }
        // The shapes are 5:4, 4:3 and 20:9. The panel is not reopened between them, so each one
        // also has to follow from the layout of the one before.
        for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1024, 768}, std::pair{1600, 720}}) {
            Screen::SetSize(width, height);
            play.Step(3);
            for (const char* button : panel.buttons) EXPECT_TRUE(play.CanReach(button)) << button << " at " << width;
            // The result is a text naming what is wrong, so comparing it with an empty one prints
            // the offenders on failure.
            EXPECT_EQ(play.ControlsOutOfShape(), "") << width << "x" << height;
        }
    }
}

namespace {

// Each scene is paired with the path of the picture that has to fill its width. The table also
// selects the rooms where things to touch may not be cut by the edge, so a new row puts its scene
// under that check too.
const std::vector<std::pair<const char*, const char*>> kWallsOfRoomsSeenWhole = {
    {"FaceCare", "Backdrop"},         {"HairSalon", "Backdrop"},
    {"NailSalonPrepare", "Backdrop"}, {"AvatarBuilder", "Backdrop"},
    {"CharacterSelect", "Backdrop"},  {"Dressing", "Backdrop"},
    {"MiniGamesHub", "Hall"},         {"HouseTutorial", "Room/Wall"},
    {"TapBalloon", "Meadow"},         {"TibloAttractionsMap", "Landscape/Lawn"},
};

// Compares the wall's bounds with the camera's view in world units, sideways only: a gap above or
// below the wall is not noticed here. The small allowance absorbs float rounding at either edge.
void ExpectTheWallAcrossTheView(test::PlayDriver& play, const char* wall) {
    const Rect view = Camera::Main()->WorldRect();
    const Rect picture = play.Find(wall)->GetComponent<SpriteRenderer>()->Bounds();
    constexpr float kRounding = 0.001f;
    EXPECT_LE(picture.Min().x, view.Min().x + kRounding);
    EXPECT_GE(picture.Max().x, view.Max().x - kRounding);
}

}  // namespace

TEST(WideWindow, TheRoomsSeenWholeShowNoEndOfTheirWalls) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1600, 720}, std::pair{2000, 720}}) {
        // A new driver for each shape makes the scenes load at that size, unlike the next test,
        // where the window changes under a scene that is already loaded.
        test::PlayDriver play({.width = width, .height = height});
        test::SkipTutorial();
        play.Start();
        for (const auto& [scene, wall] : kWallsOfRoomsSeenWhole) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
            play.Enter(scene);
            play.Wait(1.f);
            ExpectTheWallAcrossTheView(play, wall);
        }
    }
}

TEST(WideWindow, ARoomSeenWholeWidenedInPlayStillShowsNoEndOfItsWall) {
    test::PlayDriver play;
    test::SkipTutorial();
    play.Start();
    for (const auto& [scene, wall] : kWallsOfRoomsSeenWhole) {
        // Loaded narrow, loaded past the widest shape: either way the widening comes later.
        for (const int loadedWidth : {1280, 2000}) {
            SCOPED_TRACE(fmt::format("{} loaded {} wide", scene, loadedWidth));
            Screen::SetSize(loadedWidth, 720);
            play.Enter(scene);
            play.Wait(1.f);
            // The height belongs to the shape the scene was loaded in. The window ends at 1280
            // wide, so only a scene loaded at 1280 can be compared with it; one loaded at 2000 may
            // rightly have had another height.
            const float height = Camera::Main()->WorldRect().height;
            // At 2400x720 the window is wider than both loaded widths, so in either case the view
            // has to adapt after loading.
            Screen::SetSize(2400, 720);
            play.Step(2);
            ExpectTheWallAcrossTheView(play, wall);
            Screen::SetSize(1280, 720);
            play.Step(2);
            if (loadedWidth == 1280) {
                EXPECT_FLOAT_EQ(Camera::Main()->WorldRect().height, height) << "back as it was";
            }
        }
    }
}

TEST(AnyWindow, NothingInTheMapsSkyPassesUnderItsTopButtons) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        test::PlayDriver play({.width = width, .height = height});
        test::SkipTutorial();
        play.Start("Map");
        play.Wait(1.f);
        // The town slides sideways under the buttons, and the clouds drift: only height keeps them apart.
        float buttonsBottom = Camera::Main()->WorldRect().Max().y;
        // Finds the lowest corner of the two buttons, starting from the top of the view. Corners
        // are in canvas space, so each goes through screen coordinates into the world, where it
        // can be compared with the sprites.
        for (const char* button : {"Home", "Coins"}) {
            const auto canvas = Canvas::RootOf(play.Find(button));
            for (const Vec3& corner : RectTransform::Of(play.Find(button))->WorldCorners()) {
                const float world = Camera::Main()->ScreenToWorld(canvas->WorldToScreen(corner)).y;
                buttonsBottom = std::min(buttonsBottom, world);
            }
        }
        // A start below everything in the sky, so the first picture measured replaces it.
        float skyTop = -1000.f;
        std::string highest;
        // Fourteen samples half a second apart follow the clouds for about seven seconds, and the
        // greatest height of them all is kept with the name of its picture for the failure
        // message.
        for (int moment = 0; moment < 14; ++moment) {
            for (const char* sky : {"Sky", "Clouds"}) {
                for (const auto& picture : play.Find(sky)->GetComponentsInChildren<SpriteRenderer>()) {
                    // The haze is the sky's own colour, from end to end.
                    if (picture->Owner()->Name() == "Haze" || picture->Bounds().Max().y <= skyTop) continue;
                    skyTop = picture->Bounds().Max().y;
                    highest = picture->Owner()->Name();
                }
            }
            play.Wait(0.5f);
        }
        EXPECT_LT(skyTop, buttonsBottom) << highest;
    }
}

namespace {

/// In a room seen whole, a thing to touch is wholly in view or wholly away (a tray parked beside the room).
template <class Handler>
void AddThingsCutByTheEdge(const test::PlayDriver& play, std::string& faults) {
    // The screen is widened by one pixel on each side, so a thing lying exactly on the edge is not
    // reported for rounding. At 1280x720 the range is -1 to 1281 by -1 to 721.
    const Rect screen = Rect::FromMinMax(Vec2(-1.f), Screen::Size() + 1.f);
    for (const Ref<Handler>& handler : FindAll<Handler>()) {
        const auto thing = handler.template As<Component>();
        // Leaves out what cannot be touched now, for want of activity or a collider, and whatever
        // hangs on a canvas, which the caller checks through ControlsOutOfShape.
        if (!thing->IsActiveAndEnabled() || Canvas::RootOf(thing->Owner()) || !thing->template GetComponent<Collider>())
            continue;
        const Rect area = play.AreaOf(thing);
        // On a screen 1280 wide, a thing from -40 to 60 overlaps but has a corner outside, so it
        // is reported. One from 1300 to 1400 does not overlap at all and counts as parked.
        if (area.Overlaps(screen) && !(screen.Contains(area.Min()) && screen.Contains(area.Max())))
            faults += fmt::format(" {} is cut by the edge;", thing->Owner()->Path());
    }
}

}  // namespace

TEST(AnyWindow, EveryControlInEverySceneIsInViewAndATenthOfItsHeight) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1024, 768}, std::pair{1280, 720},
                                        std::pair{1600, 720}, std::pair{1680, 720}}) {
        test::PlayDriver play({.width = width, .height = height});
        test::SkipTutorial();
        play.Start();
        for (const std::string& scene : test::PlayableScenes()) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
            play.Enter(scene);
            play.Wait(3.f);  // for the buttons that slide in
            const Vec2 view = Screen::Size();
            // The size is read back from the screen, not taken from the case. A window asked for
            // as 720x1280 has a ratio of 0.56, so it passes only if the screen settles on a wider
            // shape. The hundredth allows for rounding to whole pixels.
            EXPECT_GE(view.x / view.y, 4.f / 3.f - 0.01f) << "narrower than any scene is laid out for";
            EXPECT_EQ(play.ControlsOutOfShape(), "");
            // Only rooms shown whole are held to this. In a scene wider than its view, things are
            // naturally cut by the edge.
            if (std::ranges::find(kWallsOfRoomsSeenWhole, scene, [](const auto& room) { return room.first; }) !=
                kWallsOfRoomsSeenWhole.end()) {
                std::string faults;
                // The faults of all three kinds of touch go into one text, so a single failure
                // lists them all. A thing that answers to two kinds is named twice.
                AddThingsCutByTheEdge<IPointerClick>(play, faults);
                AddThingsCutByTheEdge<IBeginDrag>(play, faults);
                AddThingsCutByTheEdge<IColliderPress>(play, faults);
                EXPECT_EQ(faults, "");
            }
        }
    }
}
