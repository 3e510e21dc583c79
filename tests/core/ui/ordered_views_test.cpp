/*
 * Checks which views the ordered list shows, and how cameras and interface elements adapt to the
 * screen. Views are told when their visibility changes, and the tests record this as plus and
 * minus signs, so a string shows the whole history and any repeated notice. The layout tests set
 * the screen size before they spawn, since the spawned components take their measure from it.
 */
#include "core/ui/ordered_views.h"

#include <gtest/gtest.h>

#include "core/ads/ads_interop.h"
#include "core/ui/screen_layout.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "platform/display.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Views = OrderedViewsManager;

namespace {

struct View : Object, IOrderedView {
    void OnVisibilityChanged(bool visible) override {
        // Throws before anything is recorded, so a refused showing leaves told unchanged.
        if (visible && refusesToShow) throw std::runtime_error("broken");
        told += visible ? '+' : '-';
    }
    std::string told;
    bool refusesToShow = false;
};

TEST(OrderedViews, OnlyTheTopOrderShowsAndNothingDuringAnAdvert) {
    View a, b, equal, low;
    Views::AddView(&a);
    Views::AddView(&b);
    Views::AddView(&b);
    Views::AddView(&equal, 2);
    Views::AddView(&low, 1);
    // Without a number a view goes on top: a gets order 1 and b gets 2, which hides a. Adding b
    // twice changes nothing, equal shares order 2 and shows, and low is told at once that it is
    // hidden.
    EXPECT_EQ(a.told + " " + b.told + " " + equal.told + " " + low.told, "+- + + -");

    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_FALSE(Views::IsVisibilityAny());
    AdsInterop::SetFullscreenAdVisible(false);
    Views::RemoveView(&b);
    Views::RemoveView(&equal);
    Views::AddView(&a);
    // The last two signs come from the advert; the removal itself is not announced to the view.
    EXPECT_EQ(b.told, "+-+");
    EXPECT_EQ(a.told, "+-+") << "it already shares the top order";
    EXPECT_EQ(low.told, "-+");
    Views::AddView(&a, 9);
    EXPECT_EQ(low.told, "-+-");
}

TEST(OrderedViews, LostAndThrowingViewsHandTheTopOn) {
    test::LogCapture log;
    View kept, broken{}, absent;
    broken.refusesToShow = true;
    Views::AddView(&kept);
    {
        View lost;
        Views::AddView(&lost);
    }
    // The view was never added, so the call removes nothing, but by its end the lost one has been
    // noticed and kept is shown again.
    Views::RemoveView(&absent);
    EXPECT_EQ(log.Count("was removed from memory"), 1);
    EXPECT_EQ(kept.told, "+-+");
    Views::AddView(&broken);
    EXPECT_EQ(log.Count("Ordered View "), 1);
    EXPECT_EQ(Views::topNode(), Views::lowestNode());
    // No further minus: the view below is hidden only once the new one has managed to show.
    EXPECT_EQ(kept.told, "+-+");
}

TEST(OrderedViews, AnObjectComesBackWhenTheOneInFrontGoes) {
    const auto first = test::Spawn("{OrderedGameObject: {}}"), second = test::Spawn("{OrderedGameObject: {}}");
    EXPECT_FALSE(first->IsActiveSelf());
    second->SetActive(false);
    EXPECT_TRUE(first->IsActiveSelf());
}

TEST(ScreenLayout, TheCameraSuitsTheScreensShape) {
    // For 1600x1000 the size is 5 * (16/9) / 1.6 = 5.556. The widening stops at a ratio of 2, so
    // 2000x900 gives 8.889 / 2 = 4.444, and the squarer 1250x1000 is back at 5.
    const std::tuple<int, int, float> cases[] = {
        {1600, 900, 5.f}, {2000, 900, 4.444f}, {1600, 1000, 5.556f}, {1200, 900, 5.714f}, {1250, 1000, 5.f}};
    for (const auto& [width, height, size] : cases) {
        Screen::SetSize(width, height);
        EXPECT_NEAR(test::Spawn("{Camera: {}, WEQ.SmartAspectRatio: {}}")->GetComponent<Camera>()->orthographicSize,
                    size, 0.001f)
            << width << "x" << height;
    }
}

TEST(ScreenLayout, AlignsToTheViewAndCentresPivotsInPlace) {
    using WEQ::Alignment;
    Screen::SetSize(1000, 500);
    const auto camera = test::Spawn("{at: [3, 1, -10], Camera: {}}")->GetComponent<Camera>();
    const Vec3 at =
        test::Spawn(
            "{at: [0, 0, 2], WEQ.Alignment: {hAlign: right, xOffset: -1, vAlign: centerRelative, yOffset: -0.5}}")
            ->Position();
    // The view is 20 wide and 10 high around (3, 1). Its right edge is 13, less 1 is 12, and the
    // relative offset is half of the half-height: 1 - 0.5 * 5 = -1.5.
    EXPECT_NEAR(glm::distance(at, Vec3(12, -1.5, 2)), 0.f, 0.001f);
    const Vec2 offset =
        Alignment::CalculateOffsetForPosition(camera, Alignment::hAlignment::left, Alignment::vAlignment::top, at);
    EXPECT_NEAR(glm::distance(offset, Vec2(19, -7.5)), 0.f, 0.001f);

    const auto rect =
        test::Spawn("{scale: 2, RectTransform: {size: [200, 100], pivot: [0, 0]}}")->GetComponent<RectTransform>();
    const Rect before = rect->WorldBounds();
    WEQ::RectTransformUtils::CenterPivot(rect);
    // The pivot moves by half the size times the scale, 200 * 0.5 * 2 = 200 and 100 * 0.5 * 2 =
    // 100, and the position makes up for it.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(200, 100));
    EXPECT_EQ(rect->WorldBounds(), before);
}

TEST(ScreenLayout, TurnsAreOnlyReportedWhenTheScreenMayTurn) {
    int locked = 0, free = 0;
    WEQ::OrientationMonitor::OnOrientationChanged += [&] { ++locked; };
    platform::Orientation::mayTurnToPortrait = true;
    // The permission counts at the moment of subscribing: the handler added before it stays silent
    // even though the screen may turn by then.
    WEQ::OrientationMonitor::OnOrientationChanged += [&] { ++free; };
    Screen::SetSize(500, 900);
    test::RunFrames(3);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(free, 1);
}

}  // namespace
