/*
 * Checks furnishing pieces that fill themselves in when a scene starts, and a list that hides
 * cards far out of view. One test plays a small scene written as YAML, another draws from the
 * stored decor many times, and the last moves a scroll list by hand. The scenes and objects are
 * built inline, so the numbers in the YAML explain the expected positions.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/scroll_view.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/interior/base_interior_item.h"
#include "game/house/interior/preset_pieces.h"
#include "game/interaction/widgets/svg_image_custom.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(PresetPieces, LoaderPointsAndSpawnersFillTheirPlaces) {
    Content::AddScene("TibloHouseFirstFloor", R"(
- {from: Flow/SceneBasics, LoadResourcesActivator: {}}
- {at: [-3, 1], name: A, LoaderTemplateInterior: {_typeInteriorItem: Sofa, _index: 2}}
- {at: [3, 1], name: B, LoaderTemplateInterior: {_typeInteriorItem: Sofa, _index: 2}}
- {active: false, name: C, LoaderTemplateInterior: {_typeInteriorItem: Bed}}
- {name: Plate, at: [2, -1], SpawnerRandomDecorItem: {_typeItem: Food}}
)");
    TutorialKeys::MarkComplete();
    test::PlayDriver play;
    play.Start("TibloHouseFirstFloor");
    const auto sofas = FindAll<BaseInteriorItem>();
    // C is inactive and adds no item, so the two are A and B. They share type and index, yet must
    // still get different ids.
    ASSERT_EQ(sofas.size(), 2u);
    EXPECT_NE(sofas[0]->UniqueId, sofas[1]->UniqueId);
    EXPECT_EQ(sofas[1]->Owner()->Position(), Vec3(3, 1, 0));
    EXPECT_EQ(play.Find("Plate")->Child(0)->Position(), Vec3(2, -1, 0));
}

TEST(PresetPieces, EverySnackComesUpAboutAsOftenAndAnEmptyStorageGivesNothing) {
    const auto storage = Resources::Load<DecorItemStorage>(SpawnerRandomDecorItem::PathStorage);
    std::map<SceneObject*, int> draws;
    for (int i = 0; i < 2000; ++i) ++draws[storage->GetRandomItem(DecorItemType::Food).Get()];
    ASSERT_EQ(draws.size(), 4u);
    // With four equally likely snacks, 2000 draws give 500 each with a standard deviation of about
    // 19, so a margin of 100 leaves chance failures very unlikely.
    for (const auto& [snack, count] : draws) EXPECT_NEAR(count, 500, 100);
    EXPECT_FALSE(DecorItemStorage().GetRandomItem(DecorItemType::Other));
}

TEST(ScrollVisibleItem, LooksAgainOnlyAfterALongScroll) {
    const auto list = test::Spawn(R"(
RectTransform: {size: [200, 200]}
ScrollView: {content: Cards, movement: Free}
ScrollVisibleItem: {scrollRect: .}
children:
  - name: Cards
    RectTransform: {}
    children: [{name: Far, RectTransform: {position: [0, -900], size: [100, 100]}, SVGImageCustom: {}}]
)");
    const auto view = list->GetComponent<ScrollView>();
    // These offsets put Far at -899, -510, -490 and 800, so it appears between the second and
    // third step and is hidden again once well past.
    for (const auto& [y, isShown] : {std::pair{1.f, false}, {390.f, false}, {410.f, true}, {1700.f, false}}) {
        view->content->SetAnchoredPosition({0.f, y});
        view->onValueChanged(Vec2(0.f));
        EXPECT_EQ(list->GetComponentInChildren<SVGImageCustom>()->IsEnabled(), isShown) << y;
    }
}
