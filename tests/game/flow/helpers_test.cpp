/*
 * Checks the helpers of the game flow against values worked out by hand. Cases on plain data call
 * a helper and compare its result at once. Those about scene objects spawn them from a short text,
 * set the screen size or let simulated time run where it matters, and then read the state of the
 * object. Many of the inputs sit on an edge: an empty list, an index past the end, a tie, a value
 * no enumerator has.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/flow/common/coroutine_extensions.h"
#include "game/flow/common/engine_extensions.h"
#include "game/flow/common/enum_extensions.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/pool.h"
#include "game/flow/common/private_shuffle.h"
#include "game/flow/common/unique_id.h"
#include "game/flow/common/vector_extensions.h"
#include "game/flow/common/wirelet.h"
#include "game/flow/data/asset_provider.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

using Numbers = std::vector<int>;
ENGINE_ENUM(Topping, None = 0, Nuts = 4, Jam = 1, Cream = 2);

// Two raises on EventBus make up the string. The first gives "12": second is removed and late
// added while it runs, yet it keeps to the listeners it began with. The next gives "1L". An 'x'
// would mean that one object can listen twice to the same event, a 'g' that a destroyed owner is
// still called. EventAggregator is a hub of its own, so its raise adds nothing.
TEST(EventHubs, ARaiseCallsWhoWasThereWhenItBeganOncePerListener) {
    struct Bell {};
    Object first, second, late;
    std::string heard;
    EventBus::AddListener<Bell>(&first, [&] {
        heard += '1';
        EventBus::RemoveListener<Bell>(&second);
        EventBus::AddListener<Bell>(&late, [&] { heard += 'L'; });
    });
    EventBus::AddListener<Bell>(&first, [&] { heard += 'x'; });
    EventBus::AddListener<Bell>(&second, [&] { heard += '2'; });
    {
        Object gone;
        EventBus::AddListener<Bell>(&gone, [&] { heard += 'g'; });
    }
    EventAggregator::Invoke(Bell{});
    EventBus::Invoke(Bell{});
    EventBus::Invoke(Bell{});
    EXPECT_EQ(heard, "121L");
}

TEST(Collections, StepAndCut) {
    using namespace EnumerableExtensions;
    const Numbers list{1, 2, 3};
    EXPECT_EQ(TakeLast(list, 2), (Numbers{2, 3}));
    EXPECT_EQ(TakeLast(list, 5), list);
    EXPECT_EQ(TakeLast(list, -1), Numbers{});
    // Index 2 is the last, so the next element is the first one again. Index 3 lies outside the
    // list and throws instead of wrapping.
    int position = 2;
    EXPECT_EQ(GetNext(list, position), 1);
    position = 3;
    EXPECT_THROW(GetNext(list, position), std::out_of_range);
    // This lookup goes by value: 3 is last and wraps to 1, and 9, which the list lacks, also gives
    // the first element.
    for (const auto& [current, next] : {std::pair{1, 2}, {3, 1}, {9, 1}})
        EXPECT_EQ(GetNextOrFirst(list, current), next);
    EXPECT_EQ(GetRandomElement(Numbers{}), 0);
    int weighted = 0;
    ForEach(list, [&](int value, int index) { weighted += value * index; });
    // 1*0 + 2*1 + 3*2 = 8, so the index counts from 0.
    EXPECT_EQ(weighted, 8);
}

TEST(Collections, EachWalkOfAShuffleHasItsOwnOrder) {
    const auto shuffle = EnumerableExtensions::Randomize(Numbers{1, 2, 3});
    std::set<Numbers> orders;
    // ToList walks the same shuffle object again and must get a fresh order. If the six orders are
    // equally likely, 200 walks miss one with a chance of about 6 * (5/6)^200, far below one in a
    // trillion.
    for (int walk = 0; walk < 200; ++walk) orders.insert(EnumerableExtensions::ToList(shuffle));
    EXPECT_EQ(orders.size(), 6u);

    using VexoIC::EnumerableExtensions::Randomize;
    EXPECT_EQ(Randomize(Numbers{9, 1, 1}, 9).ToList(), (Numbers{1, 1, 9}));
    // With a list as second argument the result is no mere reordering: the source has two ones and
    // one 9, the result a single 1 and then both nines. The form with one value, above, keeps both
    // ones.
    EXPECT_EQ(Randomize(Numbers{1, 9, 1}, Numbers{9, 9}).ToList(), (Numbers{1, 9, 9}));
    EXPECT_EQ(VexoIC::EnumerableExtensions::GetIndex(Numbers{4, 5, 5}, 5), 1);
}

TEST(Enumerations, GoByValueNotByDeclaration) {
    using namespace ExtensionsNailSalon::EnumExtensions;
    EXPECT_EQ(Next(Topping::None), Topping::Jam);
    EXPECT_EQ(Next(Topping::Nuts), Topping::None);
    // No enumerator has the value 3, and such a value leads to the lowest one, as the highest
    // does.
    EXPECT_EQ(Next(Topping{3}), Topping::None);
    // 5 is 4 + 1, which gives Nuts and Jam. None is listed too, since a value of 0 asks for no
    // bit, and the result is sorted by value.
    EXPECT_EQ(GetFlags(Topping{5}), (std::vector{Topping::None, Topping::Jam, Topping::Nuts}));
}

TEST(Pool, HandsOutFreeCopiesAndGrowsOnlyWhenAllowed) {
    using CustomComponents::PoolObjectState;
    CustomComponents::Pool<UniqueID> pool(test::Spawn("{active: false, UniqueID: {}}")->GetComponent<UniqueID>());
    const auto first = pool.GetObject();
    first->Owner()->SetActive(true);
    // The single copy is now active and so in use. Without auto creation the pool answers null
    // rather than growing.
    EXPECT_FALSE(pool.GetObject());

    const auto second = pool.SetAutoCreation(true).GetObject();
    EXPECT_TRUE(second && second != first);
    // Handing a copy out does not reserve it: second stays free until its owner is activated, so
    // it comes back again.
    EXPECT_EQ(pool.GetObject(), second);
    EXPECT_EQ(pool.GetObject(PoolObjectState::Active), first);

    auto inUse = pool.GetObjects(PoolObjectState::Active);
    // The range is evaluated when walked, not when requested, so a condition set afterwards still
    // applies and both copies count.
    pool.SetActiveObjectCondition([](auto) { return true; });
    EXPECT_EQ(std::ranges::distance(inUse), 2);
}

TEST(Wirelet, AddsToTheLatestBinding) {
    Wirelet::Core::Container::DIContainer container;
    EXPECT_THROW(container.As(1), std::out_of_range);
    // To and As act on the binding opened last: 'a' collects two values and one type, three
    // targets, and the identifier 7. 'b' starts without either.
    container.Bind('a').To({1, 2}).To<Topping>().As(7).Bind('b');
    EXPECT_EQ(container.Bindings()[0].Targets().size(), 3u);
    EXPECT_EQ(std::any_cast<int>(container.Bindings()[0].Identifier()), 7);
    EXPECT_FALSE(container.Bindings()[1].Identifier().has_value());
}

TEST(ReadyMadeRoutines, RepeatAndEndOnExactlyOne) {
    const auto host = test::Spawn("{UniqueID: {}}")->GetComponent<UniqueID>();
    int calls = 0;
    std::vector<float> steps;
    CoroutineExtensions::RepeatingCall(host, 1.f, 2.f, [&] { ++calls; });
    CoroutineExtensions::LerpFixedUpdate(
        host, 0.05f, [&](float t) { steps.push_back(t); }, [](float t) { return t; });
    test::RunSeconds(2.9f);
    // The delay of 1 s is followed by a full interval of 2 s before the first call, so calls fall
    // at 3 s and 5 s: none by 2.9 s, two by 5.2 s.
    EXPECT_EQ(calls, 0);
    test::RunSeconds(2.3f);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps.front(), 0.f);
    // Compared exactly, so the last step has to be 1 itself and not a fraction close to it.
    EXPECT_EQ(steps.back(), 1.f);
}

TEST(Geometry, JumpsTurnsAndCentres) {
    const auto ball = test::Spawn("{Rigidbody: {mass: 2}}");
    Rigidbody2DExtensions::JumpTo(ball->GetComponent<Rigidbody>(), {4.f, 0.f}, 45.f);
    // A throw at 45 degrees over a distance of 4 needs a speed of sqrt(9.81 * 4) = 6.26. The mass
    // of 2 must not change it.
    EXPECT_NEAR(glm::length(ball->GetComponent<Rigidbody>()->Velocity()), 6.26f, 0.01f);

    const auto above = test::Spawn("{at: [0, 3]}");
    LookAt2D::LookAt2d(ball, above);
    EXPECT_NEAR(ball->EulerAngles().z, 90.f, 0.01f);
    // Both objects are 1.5 away, and a tie goes to the first in the list.
    EXPECT_EQ(Vector3Extention::GetClosestPoint({0.f, 1.5f, 0.f}, {above, ball}), above);
    // The centre is that of the bounding box, from (0, -2, 0) to (2, 4, 6). The mean of the points
    // would be (1, 0.67, 2).
    EXPECT_EQ(ExtensionsNailSalon::VectorExtensions::GetCenter({{0, 0, 0}, {2, 4, 0}, {1, -2, 6}}), Vec3(1, 1, 3));
    EXPECT_EQ(SizeConversionExtensions::ToSize(1536, SizeConversionExtensions::SizeUnits::KB), "1.50");
}

TEST(CameraFitSprite, CoversTheScreenOrFitsOneSide) {
    Screen::SetSize(1000, 500);
    // The screen is twice as wide as high and the size is half the height of the view. Fitting the
    // width of 8 gives 8 / 2 / 2 = 2, fitting the height 8 / 2 = 4. Full takes the smaller, so the
    // sprite leaves no gap.
    for (const auto& [fit, size] : {std::pair{"Full", 2.f}, {"Horizontal", 2.f}, {"Vertical", 4.f}}) {
        const auto camera =
            test::Spawn(fmt::format("{{Camera: {{}}, SpriteRenderer: {{sprite: common/ui/square, size: [8, 8]}}, "
                                    "CameraFitSprite: {{m_Sprite: ., m_FitType: {}}}}}",
                                    fit));
        EXPECT_NEAR(camera->GetComponent<Camera>()->orthographicSize, size, 1e-3f) << fit;
    }
}

TEST(Aspect, BlendsAndReactsByTheShapeOfTheScreen) {
    Screen::SetSize(1500, 1000);
    const auto panel = test::Spawn(R"(
AspectScale: {_targetScale: [2, 1, 1], _adjustment: {_referenceAspect: [4, 3], _targetAspect: [16, 9]}}
AspectAction: {_ratio: Smaller, _onSelectedRatio: [{to: Narrow, call: SetActive, args: [true]}]}
AspectAction#2: {_onSelectedRatio: [{to: Wide, call: SetActive, args: [true]}]}
AspectAction#3: {_referenceAspect: [0, 0], _ratio: Equals, _onSelectedRatio: [{to: Shapeless, call: SetActive, args: [true]}]}
children: [{name: Narrow, active: false}, {name: Wide, active: false}, {name: Shapeless, active: false}])");
    // The screen ratio 1.5 lies (1.5 - 1.333) / (1.778 - 1.333) = 0.375 of the way between the two
    // aspects, so x goes from 1 towards 2 by that share.
    EXPECT_NEAR(panel->LocalScale().x, 1.375f, 1e-3f);
    EXPECT_TRUE(panel->Find("Narrow")->IsActiveSelf());
    EXPECT_FALSE(panel->Find("Wide")->IsActiveSelf());
    // A reference of 0 by 0 has no ratio to compare, yet Equals accepts it on this 3:2 screen.
    EXPECT_TRUE(panel->Find("Shapeless")->IsActiveSelf());
}

TEST(AssetAddress, NamesTheEditorTemplates) {
    EXPECT_EQ(AssetAddress::GetPathByType(TypeInteriorItem::DoubleBeed), "InteriorItems/Editor/EditorBed");
    EXPECT_EQ(AssetAddress::GetPathByType(TypeInteriorItem::Lamp), "InteriorItems/Editor/EditorLamp");
    EXPECT_THROW(AssetAddress::GetPathByType(TypeInteriorItem::Fireplace), std::out_of_range);
}

}  // namespace
