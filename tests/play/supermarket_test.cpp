/*
 * Plays whole supermarket visits by touch and checks what is left behind: ticks, money, coins,
 * voices, stored step and next scene. Shopper does the gestures for a practised child, while one
 * first visit follows nothing but the hint hand and others let random touches loose. Most tests
 * run once per shop group, which has to be stored before the scene starts. What the scene reads
 * from storage, such as the tutorial step and the order, is likewise written first.
 */
#include "engine/render/screen.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/supermarket/list/tutorial_order.h"
#include "game/supermarket/pay/cash_target.h"
#include "tests/play/steps/hand_watcher.h"
#include "tests/play/steps/shopper.h"

using namespace engine;
using test::PlayDriver;
using test::Shop;
using test::Shopper;

namespace {

// One run of the full visit; seed and width go to the driver, so the same steps are tried with
// other random choices and screen shapes.
struct Visit {
    Shop shop;
    std::uint32_t seed;
    int width;
};

class SupermarketVisit : public testing::TestWithParam<Visit> {};

class SupermarketFirstVisit : public testing::TestWithParam<Shop> {};

int Coins() {
    return GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.Coins();
}

}  // namespace

// An ordinary visit after the tutorial, with one wrong good taken on purpose to fill the trolley.
TEST_P(SupermarketVisit, GoesFromTheDoorToTheMap) {
    PlayDriver play({.seed = GetParam().seed, .width = GetParam().width});
    Shopper child(play);
    child.Enter(GetParam().shop);
    const int coins = Coins();
    child.BringCustomer();

    const std::vector<Goods> list = child.List();
    ASSERT_EQ(list.size(), 4u);
    const Goods wrong = std::ranges::count(list, Goods::lemon) ? Goods::grape : Goods::lemon;
    // The wrong good and three from the list take up the trolley's room, so the fourth finds no
    // place and the checkout button stays away. Putting the wrong one back frees the place, and
    // the same good is then taken again.
    child.Take(wrong);
    for (int i = 0; i < 3; ++i) child.Take(list[i]);
    EXPECT_EQ(child.Ticks(), 3);
    child.Take(list[3]);
    EXPECT_FALSE(child.IsComplete()) << "the trolley is full";
    child.PutBack(wrong);
    child.Take(list[3]);
    EXPECT_EQ(child.Ticks(), 4);
    EXPECT_TRUE(GetService<ITaskService>()->TaskCompleted());

    play.Tap("CheckoutButton");
    const int paid = child.Pay();
    EXPECT_EQ(paid, play.Find<CashZone>()->TotalPrice());
    // For four goods this comes to 2 to 4 apiece on average.
    EXPECT_TRUE(paid >= 8 && paid <= 16) << paid;
    EXPECT_EQ(play.TimesHeard("SFX_paydesk_beep"), 4);
    EXPECT_EQ(play.TimesHeard("SFX_packaging"), 4);

    // These two groups show a prize that has to be closed and adds 5 coins; the plain ones go on
    // to the map by themselves and add none.
    const bool isRewarded = GetParam().shop == Shop::Usual || GetParam().shop == Shop::OneTrolley;
    if (isRewarded) {
        play.Wait(6.f);
        play.Tap("Close");
    }
    play.UntilScene("Map");
    EXPECT_EQ(Coins() - coins, isRewarded ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shops, SupermarketVisit,
                         testing::Values(Visit{Shop::Usual, 1, 1280}, Visit{Shop::Usual, 2, 1600},
                                         Visit{Shop::OneTrolley, 3, 960}, Visit{Shop::Plain, 4, 1280},
                                         Visit{Shop::PlainWithOneTrolley, 5, 1280}));

// Shopper::Enter would mark the tutorial complete, so this test stores the group, step 8 and the
// order itself and starts the scene directly.
TEST_P(SupermarketFirstVisit, LeadsToEachGoodAndEndsInTheSalon) {
    const std::vector list{Goods::green_apple, Goods::banana, Goods::carrots, Goods::watermelon};
    Prefs::SetString("AB_Mall_fix", std::to_string(static_cast<int>(GetParam())));
    Prefs::SetInt(TutorialKeys::kStep, 8);
    TutorialOrder::Store(list);
    PlayDriver play;
    Shopper child(play);
    play.Start("Supermarket");

    child.FollowTutorial(list);
    play.Tap("CheckoutButton");
    child.Pay();
    play.UntilScene("BeautySalonRework");

    EXPECT_EQ(Prefs::GetInt(TutorialKeys::kStep), 9);
    EXPECT_FALSE(Prefs::HasKey("OrderSupermarket") || Prefs::HasKey("OrderSupermarket3"));
    // Each pair is a voice line and how often it must be heard; one time too many fails as surely
    // as one too few.
    for (const auto& [line, times] : {std::pair{10, 1}, {11, 1}, {12, 4}, {13, 3}, {14, 1}, {15, 1}, {16, 1}}) {
        EXPECT_EQ(play.TimesHeard(fmt::format("nar_tb_zv-{}", line)), times) << line;
    }
}

TEST_P(SupermarketFirstVisit, AChildWhoOnlyFollowsTheHandPaysAndIsThankedBeforeSheGoes) {
    Prefs::SetString("AB_Mall_fix", std::to_string(static_cast<int>(GetParam())));
    Prefs::SetInt(TutorialKeys::kStep, 8);
    TutorialOrder::Store({Goods::green_apple, Goods::banana, Goods::carrots, Goods::watermelon});
    PlayDriver play;
    play.Start("Supermarket");
    std::optional<float> paidAt;
    // The loop sees the visit only from hint to hint, so the moment of payment is noted here. If
    // cash were collected more than once, the last time would count.
    CashTarget::OnCollectCash += {&play, [&] { paidAt = Time::Now(); }};
    for (int hints = 0; hints < 30; ++hints) {
        const auto shown = test::WatchTheHand(play, 25.f);
        // Nothing comes back when the scene changes with no hand showing, and that ends the visit.
        // Thirty hints are the limit, so a hand that keeps asking for the same thing cannot hold
        // the test forever.
        if (!shown) break;
        if (play.Exists("ToGoods")) {
            const float fromCardButton = glm::distance(play.PointOf("ToGoods"), play.PointOf("OpenButton"));
            EXPECT_GT(fromCardButton, 0.3f * Screen::Size().y) << "the way to the goods is well away from the dolls";
        }
        test::DoAsShown(play, *shown);
        // After a drag DoAsShown leaves the finger down; it has to lift before the next hand is
        // watched.
        play.Release();
    }
    EXPECT_EQ(play.Scene(), "BeautySalonRework");
    ASSERT_TRUE(paidAt);
    EXPECT_GT(Time::Now() - *paidAt, 4.f) << "time to see the thanks";
    EXPECT_TRUE(play.Heard("nar_tb_zv-16"));
}

TEST_P(SupermarketFirstVisit, AToddlerCannotLoseTheWay) {
    TutorialOrder::Store({Goods::green_apple, Goods::banana, Goods::carrots, Goods::watermelon});
    PlayDriver play({.seed = static_cast<std::uint32_t>(GetParam())});
    Shopper child(play);
    child.Enter(GetParam());
    // With both ways out hidden, the random touches cannot end the visit before the check.
    for (const char* wayOut : {"Hud/Home", "Shop/Door"}) play.Find(wayOut)->SetActive(false);
    child.BringDoll();
    play.Monkey(15.f);

    // The condition also plays: each check goes on to the goods if that button is there, then
    // drops whatever good is interactive and within reach. Whatever state the random touches left,
    // sixty seconds of this must bring up the checkout button.
    const bool canPay = play.RunUntil(
        [&] {
            if (play.Exists("ToGoods")) play.Tap("ToGoods");
            for (const auto& good : FindAll<GoodsOnShelf>()) {
                if (good->isInteractive() && play.CanReach(good)) child.Drop(good);
            }
            return child.IsComplete();
        },
        60.f);
    EXPECT_TRUE(canPay);
}

INSTANTIATE_TEST_SUITE_P(Shops, SupermarketFirstVisit, testing::Values(Shop::Usual, Shop::PlainWithOneTrolley));

TEST(SupermarketDoor, LeadsToTheMapWithNothingCompleted) {
    PlayDriver play;
    Shopper(play).Enter();
    play.Tap("Door");
    play.Wait(1.f);
    play.Tap("DoorButton");
    play.UntilScene("Map");
    EXPECT_FALSE(GetService<ITaskService>()->TaskCompleted());

    // Nothing is expected after this second visit; it passes if forty seconds of random touches
    // raise no failure, with the doors left in place.
    play.Enter("Supermarket");
    Shopper(play).BringCustomer();
    play.Monkey(40.f);
}
