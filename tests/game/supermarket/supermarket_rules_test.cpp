/*
 * Plays whole shopping trips in the supermarket, from bringing a doll to paying at the till. The
 * fixture's driver performs taps, drags and waits, and its shopper builds the longer steps on top
 * of that. Goods travel from shelf to trolley as flying items, so many tests act while the last
 * one is in the air and then check that the order completes at the right moment and for the right
 * doll.
 */
#include <set>

#include "engine/assets/fields.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/goods/shelf.h"
#include "game/supermarket/list/tutorial_order.h"
#include "game/supermarket/scene/supermarket_camera.h"
#include "game/supermarket/tutorial/finger_tutorial_supermarket.h"
#include "tests/play/steps/shopper.h"

using namespace engine;
using test::Shop;

namespace {

class Supermarket : public testing::Test {
protected:
    Ref<GoodsOnShelf> OnShelf(Goods good) { return play.Find(EnumName(good))->GetComponent<GoodsOnShelf>(); }
    Ref<Trolley> ActiveTrolley() { return child.Baskets()->ActiveTrolley(); }

    /// Puts goods into the trolley without the walk to their shelves.
    void Fetch(const std::vector<Goods>& goods) {
        // The items are launched together and share one wait, which gives them time to land before
        // the caller looks into the trolley.
        for (const Goods good : goods) OnShelf(good)->LaunchFlyItemToTrolley();
        play.Wait(3.f);
    }

    // Leaves the order one landing short of complete, so that a test can change something before
    // the fourth good arrives. The list must hold at least four goods.
    void FetchAllButTheLastWhichIsStillFlying() {
        const auto list = child.List();
        Fetch({list[0], list[1], list[2]});
        OnShelf(list[3])->LaunchFlyItemToTrolley();
        play.Step();
    }

    /// Replaces the active customer's list.
    void AskFor(const std::vector<Goods>& goods) {
        const auto orders = GetService<IOrderService>();
        const auto customer = child.Baskets()->ActiveCustomer();
        // The old orders go first, then the new one is created, and last the same customer is made
        // active again by force, when her new list already exists.
        orders->Dispose();
        orders->CreateOrderFor(customer, goods);
        child.Baskets()->SetActiveCustomerForce(customer);
    }

    template <class T>
    static T& FieldOf(Ref<Component> component, std::string_view name) {
        // The result of Find is dereferenced at once, so the name must belong to a field of the
        // component and T must be that field's type.
        return *Fields::Of(*component).Find<T>(name);
    }

    // Must stay above child, which is built from it: members are constructed in the order of their
    // declaration and destroyed in reverse.
    test::PlayDriver play;
    test::Shopper child{play};
};

}  // namespace

TEST_F(Supermarket, EveryGoodThatATaskCanAskForIsOnAShelfWithAPictureOfItsOwn) {
    child.Enter();
    std::set<Goods> stocked, asked;
    std::set<SpritePtr> pictures;
    for (const auto& shelf : FindAll<Shelf>()) {
        std::vector<Goods> shown;
        for (const auto& good : shelf->GoodsOnshelfList) {
            shown.push_back(good->GoodSO().Goods());
            pictures.insert(good->GoodSO().Sprite());
        }
        // Compares order as well as content, so a shelf must show its goods in the sequence of its
        // own list.
        EXPECT_EQ(shown, shelf->Goods);
        stocked.insert(shown.begin(), shown.end());
    }
    // Tasks vary from one to the next, so many are drawn to gather the goods they can ask for. The
    // sets must then match both ways: nothing is asked for that is not in stock, and nothing is in
    // stock that is not asked for.
    for (int i = 0; i < 500; ++i) {
        const auto task = GetService<ITaskFactory>()->CreateTask(TaskType::SuperMarket);
        asked.insert(task->ItemForBuy.begin(), task->ItemForBuy.end());
    }
    EXPECT_EQ(stocked, asked);
    // A set keeps a picture once, so goods that shared one would not add to this count.
    EXPECT_EQ(pictures.size(), 85u);
}

TEST_F(Supermarket, EachDollHasHerOwnListAndTrolley) {
    child.Enter();
    const auto first = child.BringCustomer();
    const auto list = child.List();
    Fetch({list[0]});
    // Bringing the second doll makes her the active one. Her list starts without ticks although
    // the first doll already has a good in her trolley.
    const auto second = child.BringDoll(0.7f);
    EXPECT_NE(child.List(), list);
    EXPECT_NE(second->CurrentTrolley(), first->CurrentTrolley());
    EXPECT_EQ(child.Ticks(), 0);

    play.Tap(first);
    // Tapping the first doll brings back her list together with the tick she had earned.
    EXPECT_EQ(child.List(), list);
    EXPECT_EQ(child.Ticks(), 1);
}

TEST_F(Supermarket, AShortStoredListShowsEachGoodOnce) {
    TutorialOrder::Store({Goods::apple_packed_juice, Goods::cake, Goods::milk});
    // Overwrites the second stored entry, the cake, with a name that is no good. It is dropped,
    // and the list is left with two goods instead of being filled up.
    Prefs::SetString("OrderSupermarket1", "moon_cheese");
    child.Enter();
    child.BringDoll();
    EXPECT_EQ(child.List(), (std::vector{Goods::apple_packed_juice, Goods::milk}));
}

TEST_F(Supermarket, ATapTakesOnlyAListedGoodAndOnlyForADollWhoIsThere) {
    child.Enter();
    AskFor({Goods::lemon, Goods::milk, Goods::cake, Goods::onion});
    // The lemon is on the list, but no doll has been brought yet, so nothing may fly.
    play.Tap("lemon");
    EXPECT_TRUE(FindAll<FlyItem>().empty());

    child.BringCustomer();
    // The orange is not on the list: it gives the sound for a wrong choice and stays out of the
    // trolley. The lemon tapped right after it still goes in.
    play.Tap("orange");
    play.Tap("lemon");
    play.Wait(2.f);
    EXPECT_EQ(ActiveTrolley()->GetAllGoodsWithCount(), (std::vector{std::pair{Goods::lemon, 1}}));
    EXPECT_TRUE(play.Heard("SFX_wrong_choise"));

    play.Tap("Icon2");
    play.Wait(1.f);
    EXPECT_NEAR(child.CameraX(), play.Find("Drinks")->Position().x, 0.1f);
}

TEST_F(Supermarket, ThePlainShopIgnoresTapsAndLeavesTheDollBehind) {
    child.Enter(Shop::Plain);
    AskFor({Goods::lemon, Goods::milk, Goods::cake, Goods::onion});
    child.BringCustomer();
    play.Tap("lemon");
    play.Tap("Icon2");
    play.Wait(1.f);
    EXPECT_TRUE(FindAll<FlyItem>().empty());
    EXPECT_NEAR(child.CameraX(), 0.f, 0.1f);

    child.SwipeTo("milk");
    play.Wait(3.f);
    // The position is taken after the doll has had time to fall behind. Tapping the arrow must
    // then leave the camera where it is.
    const float x = child.CameraX();
    play.Tap("CustomerArrows/Left");
    play.Wait(1.f);
    EXPECT_NEAR(child.CameraX(), x, 0.1f);
}

TEST_F(Supermarket, ADollLeftBehindWalksBackIntoView) {
    child.Enter();
    const auto doll = child.BringCustomer();
    child.SwipeTo("milk");
    play.Wait(4.f);
    // She stops a quarter of the screen's width from the left edge, and the idle parameter shows
    // that the walk is over.
    EXPECT_NEAR(Camera::Main()->WorldToViewport(doll->Owner()->Position()).x, 0.25f, 0.02f);
    EXPECT_EQ(doll->GetComponent<CharacterAnimatorController>()->Parameter(), AnimatorParameters::Idle2);

    child.PutDown(doll, play.AtWorld({child.CameraX(), 1.f}));
    // She is let go at height 1 and must come down to the ground at -2.
    EXPECT_FLOAT_EQ(doll->Owner()->Position().y, -2.f);
}

TEST_F(Supermarket, TakingOutOneOfTwoCopiesLeavesOneTickAtTheFront) {
    child.Enter();
    child.BringCustomer();
    AskFor({Goods::cake, Goods::milk, Goods::milk, Goods::onion});
    // Both milks are on the list and earn the two ticks. The lemon is not, so it lies in the
    // trolley without one.
    Fetch({Goods::milk, Goods::lemon, Goods::milk});
    EXPECT_EQ(child.Ticks(), 2);

    child.PutBack(Goods::milk);
    EXPECT_EQ(ActiveTrolley()->GetAllGoodsWithCount(), (std::vector{std::pair{Goods::lemon, 1}, {Goods::milk, 1}}));
    EXPECT_EQ(child.Ticks(), 1);
    // After one milk is put back, the remaining tick has to be on the first icon.
    EXPECT_TRUE(FindFirst<UIOrderIcon>()->Activate());
}

TEST_F(Supermarket, CompletionClosesTheTrolleyPanelAndTheBeltSkipsEmptyPlaces) {
    child.Enter();
    child.BringCustomer();
    FetchAllButTheLastWhichIsStillFlying();
    play.Tap(ActiveTrolley());
    ASSERT_TRUE(play.Exists("Contents"));
    // The panel is open while the last good is still flying. When it lands the list is complete,
    // and that must close the panel.
    play.Wait(3.f);
    EXPECT_FALSE(play.Exists("Contents"));

    // Taking one good out after completion leaves three of the four. The beeps at the till must
    // match the goods that are left, without one for the gap.
    ActiveTrolley()->RemoveGood(child.List()[1]);
    play.Tap("CheckoutButton");
    child.Pay();
    EXPECT_EQ(play.TimesHeard("SFX_paydesk_beep"), 3);
}

TEST_F(Supermarket, ALooseTrolleyCompletesOnlyOnceItIsPushedAgain) {
    child.Enter(Shop::OneTrolley);
    const auto doll = child.BringCustomer();
    FetchAllButTheLastWhichIsStillFlying();
    // The trolley is pulled away from the doll before the last good lands, so the landing alone
    // must not complete the order.
    play.Drag("ShopTrolley", play.AtShare(0.7f, 0.2f));
    play.Wait(3.f);
    EXPECT_FALSE(child.IsComplete());
    EXPECT_TRUE(play.Exists("BasketCloud"));

    // Pushing the trolley back to her is what completes the order.
    play.Drag("ShopTrolley", doll);
    EXPECT_TRUE(child.IsComplete());
}

TEST_F(Supermarket, AnOrderFinishedBehindAnotherDollsBackCompletesOnComingBack) {
    child.Enter();
    const auto other = child.BringDoll(0.7f);
    const auto doll = child.BringCustomer();
    FetchAllButTheLastWhichIsStillFlying();
    // The other doll becomes active while the last good is in the air. It lands in a trolley that
    // is not the active one, and completion waits until its owner is tapped.
    play.Tap(other);
    play.Wait(3.f);
    EXPECT_FALSE(child.IsComplete());

    play.Tap(doll);
    EXPECT_TRUE(child.IsComplete());
}

TEST_F(Supermarket, AGoodInTheHandGoesBackWhenTheLockFalls) {
    child.Enter();
    child.BringCustomer();
    FetchAllButTheLastWhichIsStillFlying();
    play.Press("lemon");
    play.MoveTo(play.AtShare(0.5f, 0.7f));
    // Goods that have landed still count as flying items: three in the trolley, one in the air and
    // the lemon in the hand make five.
    ASSERT_EQ(FindAll<FlyItem>().size(), 5u);
    play.Wait(5.f);
    EXPECT_TRUE(child.IsComplete());
    // The lemon is not released by the player. Completion takes it out of the hand, and the four
    // listed goods remain.
    EXPECT_EQ(FindAll<FlyItem>().size(), 4u);
}

TEST_F(Supermarket, ThePayGameWakesOnlyTheMoneyAndTakesOnlyWhatFits) {
    child.Enter();
    const auto doll = child.BringCustomer();
    Fetch(child.List());
    play.Tap("CheckoutButton");
    play.Await("the silhouettes", [] { return !FindAll<CashTargetItem>().empty(); });
    EXPECT_FALSE(doll->isInteractive() || ActiveTrolley()->isInteractive());
    const float x = child.CameraX();
    // This swipe over the shop would otherwise move the camera. During the pay game the position
    // must not change at all.
    play.Drag(play.AtShare(0.2f, 0.8f), play.AtShare(0.8f, 0.8f));
    play.Wait(1.f);
    EXPECT_EQ(child.CameraX(), x);

    const auto silhouette = FindFirst<CashTargetItem>();
    // Picks a stack whose value differs from the silhouette's: the ten for a silhouette of five,
    // the five for the others.
    const Ref<SceneObject> wrongStack = play.Find(silhouette->Number() == 5 ? "Stack10" : "Stack5");
    play.Drag(wrongStack, silhouette, 0.05f);
    play.Wait(0.2f);
    EXPECT_TRUE(silhouette->IsActiveAndEnabled());
    EXPECT_TRUE(play.Heard("SFX_wrong_cash"));
}

TEST_F(Supermarket, APriceIsSplitGreedilyAndAlwaysCanBePaid) {
    child.Enter();
    const auto tray = play.Find<CashTarget>();
    const auto shownFor = [&](int price) {
        tray->AskFor(price);
        play.Wait(2.1f);
        std::vector<int> values;
        for (const auto& silhouette : FindAll<CashTargetItem>()) {
            values.push_back(silhouette->Number());
            // Hides the silhouettes without paying, so that the next price is read from new ones.
            // This must not count as a payment either.
            silhouette->Owner()->SetActive(false);
        }
        return values;
    };
    int payments = 0;
    CashTarget::OnCollectCash += {&play, [&] { ++payments; }};

    // The largest value that fits is taken first: 13 gives 10, then 2, then 1.
    EXPECT_EQ(shownFor(13), (std::vector{10, 2, 1}));
    EXPECT_EQ(shownFor(9), (std::vector{5, 2, 2}));
    // After 10, 5 and 2 there are 2 left over, but the three points are used up, so the remainder
    // is not asked for.
    EXPECT_EQ(shownFor(19), (std::vector{10, 5, 2})) << "there are three points";
    EXPECT_EQ(payments, 0);
    // A price of nothing shows no silhouettes that could be filled, so it has to count as paid by
    // itself.
    shownFor(0);
    EXPECT_EQ(payments, 1);
}

TEST_F(Supermarket, TheHandSkipsAnEmptyCardPanel) {
    play.Start();
    // The characters are removed after the game has started but before the shop is entered, so the
    // panel is built without cards and the hand has nothing to point at.
    GetService<IPersistentProgressService>()->Progress().Characters.Containers.clear();
    play.Enter("Supermarket");
    play.Tap("OpenButton");
    play.Wait(3.f);
    EXPECT_FALSE(play.Exists("Glove"));
    EXPECT_TRUE(child.List().empty());
}

TEST_F(Supermarket, TheFirstVisitKeepsTheShelvesLockedAndSkipsAnEmptyGoodsList) {
    TutorialOrder::Store({Goods::lemon});
    child.Enter();
    // Empties the tutorial's own list of goods before the doll is brought, so that its later step
    // finds nothing to show.
    FieldOf<std::vector<Ref<GoodsOnShelf>>>(play.Find<FingerTutorialSupermarket>(), "_goodsOnShelvesTutorial").clear();
    child.BringDoll();
    // The lemon is on the stored list and a doll is there, so it is the lock that keeps it on the
    // shelf.
    play.Tap("lemon");
    EXPECT_TRUE(FindAll<FlyItem>().empty());

    play.UntilReachable("ToGoods");
    play.Tap("ToGoods");
    play.Wait(4.f);
    EXPECT_FALSE(play.Exists("Glove"));
}

TEST_F(Supermarket, ACustomerWhoStandsAtTheTillIsServedWithoutTheButton) {
    child.Enter(Shop::Plain);
    // She is placed at the till directly, before the goods are fetched. Completion then leads to
    // paying without the button, with a beep for each of the four goods.
    child.BringCustomer()->Owner()->SetPositionXY({63.f, -4.f});
    play.Wait(1.f);
    Fetch(child.List());
    EXPECT_FALSE(play.Exists("CheckoutButton"));
    child.Pay();
    EXPECT_EQ(play.TimesHeard("SFX_paydesk_beep"), 4);
}

TEST_F(Supermarket, AJumpButtonTakesTheCustomerAlongAndHerArrowLeadsBackToHer) {
    child.Enter();
    const auto doll = child.BringCustomer();
    doll->UseNewWalkingLogic = false;
    play.Tap("ToBeauty");
    play.Wait(1.f);
    const float x = play.Find("Shelves/Hair")->Position().x;
    EXPECT_NEAR(doll->Owner()->Position().x, x, 0.01f);

    child.SwipeTo("milk");
    // The camera must return to the place the jump took her to, which shows that she stayed there
    // while the view was swiped away.
    play.Tap("CustomerArrows/Right");
    play.Wait(1.f);
    EXPECT_NEAR(child.CameraX(), x, 0.1f);
}

TEST_F(Supermarket, AJumpEndsAWalk) {
    child.Enter();
    const auto doll = child.BringCustomer();
    child.SwipeTo("milk");
    const auto animator = doll->GetComponent<CharacterAnimatorController>();
    // Jumping has to happen in the middle of a walk. If the walk went on afterwards, it would
    // carry her away from the shelf within the wait that follows.
    play.Await("her walk", [&] { return animator->Parameter() == AnimatorParameters::WalkSide; });
    play.Tap("ToBeauty");
    play.Wait(0.3f);
    EXPECT_NEAR(doll->Owner()->Position().x, play.Find("Shelves/Hair")->Position().x, 0.01f);
}

TEST_F(Supermarket, ADollWhoComesOutAfterTheListIsCompleteDoesNotTakeOverTheCheckout) {
    child.Enter();
    const auto doll = child.BringCustomer();
    FetchAllButTheLastWhichIsStillFlying();
    play.Tap("OpenButton");
    play.Wait(3.f);
    ASSERT_TRUE(child.IsComplete());
    // The last card is dragged out into the shop as a new doll. Normally that makes her active,
    // but the order is already complete and keeps its customer.
    play.Drag(FindAll<CharacterCard>().back(), play.AtShare(0.6f, 0.42f));
    play.Wait(1.f);
    EXPECT_EQ(child.Baskets()->ActiveCustomer(), doll);
}

TEST_F(Supermarket, ATrolleyLeftAtTheShopsEndCanBeFetchedBack) {
    child.Enter(Shop::OneTrolley);
    child.BringDoll(0.7f);
    const auto trolley = play.Find("ShopTrolley");
    play.Drag(trolley, play.AtWorld({-8.f, -3.f}));
    play.Wait(1.f);
    // The trolley is grabbed where it came to rest after the first drag, so it must have stayed
    // within reach.
    play.Drag(trolley, play.AtWorld({0.f, -3.f}));
    EXPECT_NEAR(trolley->Position().x, 0.f, 0.5f);
}

TEST_F(Supermarket, AGoodCarriedAcrossAParkedTrolleyStillGoesIntoTheActiveOne) {
    child.Enter();
    const auto other = child.BringDoll(0.7f);
    const auto doll = child.BringCustomer();
    // The parked trolley stands 2.8 units to the right of the active one, so the lemon can be
    // carried over it first. The trolley under the release is what counts, not the first one
    // touched.
    other->CurrentTrolley()->Owner()->SetPosition(ActiveTrolley()->Owner()->Position() + Vec3(2.8f, 0.f, 0.f));
    play.Press("lemon");
    play.MoveTo(other->CurrentTrolley());
    play.MoveTo(play.AtWorld(Vec2(ActiveTrolley()->Owner()->Position())));
    play.Release();
    play.Wait(2.f);
    EXPECT_EQ(doll->CurrentTrolley()->GetGoodCount(Goods::lemon), 1);
}
