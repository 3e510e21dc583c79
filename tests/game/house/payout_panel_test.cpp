/*
 * Follows coins from a reward or win panel into the saved progress. The fixture starts the map,
 * creates the UI root that windows need and notes the saved balance. Each test then opens a panel,
 * lets its count run or cuts it short, and closes it. Balances are mostly compared after closing,
 * together with the current task and the global interaction lock.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/flow/ui/ui_factory.h"
#include "game/house/coins/reward_panel.h"
#include "game/interaction/touch/interactive_object.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

class Payout : public testing::Test {
protected:
    void SetUp() override {
        play.Start("TibloHouseMap");
        GetService<IUIFactory>()->CreateUIRoot();
        coinsBefore = SavedCoins();
    }

    static Ref<WindowBase> Reward(std::any payload) {
        return GetService<IWindowService>()->Open(WindowId::RewardPanel, payload);
    }
    // Reads the stored progress and not the live one, so a test passes only if the coins were
    // really saved.
    static int SavedCoins() {
        return GetService<ISaveLoadService>()->LoadProgress<PlayerProgress>()->CoinsBank.Coins();
    }
    std::string Label() const { return play.Find("Card/Count")->GetComponent<Text>()->GetText(); }

    test::PlayDriver play;
    int coinsBefore = 0;
};

}  // namespace

TEST_F(Payout, AnyRewardIsCountedUpInASecond) {
    // The three amounts take the same second, however large they are, and together add the 505
    // checked at the end. Zero is a valid reward and must close normally too.
    for (const int coins : {0, 5, 500}) {
        Reward(RewardPanelPayload{coins, nullptr});
        play.Step();
        EXPECT_EQ(Label(), "+0");
        play.Wait(1.05f);
        EXPECT_EQ(Label(), "+" + std::to_string(coins));
        play.Tap("Close");
    }
    EXPECT_EQ(SavedCoins(), coinsBefore + 505);
}

TEST_F(Payout, ClosingTheWinPanelEarlyPaysInFullAndClearsTheTask) {
    const auto tasks = GetService<ITaskService>();
    tasks->SetNewTask(TaskType::HairSalon);
    const int reward = tasks->GetCurrentTask()->Coins;
    int coinsWhenClosed = -1;
    // The balance is read inside the Closed handler to prove that the coins are saved before
    // listeners hear of the closing. The -1 would remain if the event never came.
    GetService<IWindowService>()->Open(WindowId::WinPanel).As<PayoutPanel>()->Closed +=
        [&] { coinsWhenClosed = SavedCoins(); };
    // At 0.4 s the one-second count is still running, so closing now must pay the whole reward and
    // not the amount shown so far.
    play.Wait(0.4f);
    EXPECT_TRUE(GlobalSceneInteractionController::isGlobalLockInteractive);

    play.Tap("Close");
    EXPECT_EQ(coinsWhenClosed, coinsBefore + reward);
    EXPECT_FALSE(tasks->GetCurrentTask());
    EXPECT_FALSE(GlobalSceneInteractionController::isGlobalLockInteractive);
}

TEST_F(Payout, AFullPurseStaysFull) {
    auto& purse = GetService<IPersistentProgressService>()->Progress().Player.CoinsBank;
    // Adding 28 to the largest int would overflow, so the purse has to stop at its limit.
    purse.SetCoins(std::numeric_limits<int>::max());
    Reward(RewardPanelPayload{28, nullptr});
    play.Wait(1.05f);
    play.Tap("Close");
    EXPECT_EQ(SavedCoins(), std::numeric_limits<int>::max());
}

// A prize below nothing can only come from a damaged file.
TEST_F(Payout, AStoredPrizeBelowNothingPaysNothing) {
    auto& player = GetService<IPersistentProgressService>()->Progress().Player;
    player.CoinsBank.SetCoins(50);
    const auto tasks = GetService<ITaskService>();
    tasks->SetNewTask(TaskType::HairSalon);
    // The lowest int also covers sign changes, as it has no positive counterpart. The balance must
    // stay at 50 and the task must still be cleared.
    tasks->GetCurrentTask()->Coins = std::numeric_limits<int>::min();
    GetService<IWindowService>()->Open(WindowId::WinPanel);
    play.Wait(1.05f);
    play.Tap("Close");
    EXPECT_EQ(SavedCoins(), 50);
    EXPECT_FALSE(tasks->GetCurrentTask());
}

TEST_F(Payout, AWrongPayloadClosesThePanelWithoutLockingTheScene) {
    // An int is not a RewardPanelPayload. The panel must be gone within two frames, and the lock
    // must not stay on with no window left to release it.
    const auto panel = Reward(42);
    play.Step(2);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(GlobalSceneInteractionController::isGlobalLockInteractive);
}
