// Scene objects that follow the remote test groups, read once as their scene starts.

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/data/asset_provider.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "services/remote/ab_components.h"
#include "tests/play/steps/shopper.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

/// Sets a key as the testers' view does; an empty text makes it absent.
void Group(const std::string& value) {
    FBRemoteConfig::SetValue("AB_Swipe", value);
}

TEST(ABComponents, AnObjectStaysOrMovesForItsGroupOnly) {
    test::PlayDriver play;
    play.Start();
    // The objects below ask for group 2. A value of 102 counts as that group too, while an absent
    // key belongs to no group that an object can ask for by 2.
    for (const auto& [value, kept] : {std::pair{"2", true}, {"1", false}, {"", false}, {"3", false}, {"102", true}}) {
        Group(value);
        // The flag says what members of the group get. With it true the object is active for group
        // 2 and inactive for the rest; with it false it is the other way round, which is what kept
        // == isActive works out. The group is set before each spawn because the object reads it
        // only once.
        for (const bool isActive : {true, false}) {
            const auto object = test::Spawn("{ABGameObject: {_key: AB_Swipe, _value: 2, isActive: " +
                                            std::string(isActive ? "true" : "false") + "}}");
            EXPECT_EQ(object->IsActiveSelf(), kept == isActive) << value << " " << isActive;
        }
    }

    Group("");
    ASSERT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_Swipe), FBRemoteConfig::kAbsent);
    // With the key absent, a component asking for -1 matches and one asking for 2 does not. The
    // match adds the shift to the button's place: (1, 1) and (0, -3) give (1, -2).
    for (const auto& [value, moved] : {std::pair{"-1", true}, {"2", false}}) {
        const auto button = test::Spawn("{at: [1, 1], ABShiftButton: {_key: AB_Swipe, _value: " + std::string(value) +
                                        ", _shift: [0, -3, 0]}}");
        EXPECT_EQ(button->LocalPosition(), moved ? Vec3(1, -2, 0) : Vec3(1, 1, 0)) << value;
    }
}

TEST(ABComponents, ASceneButtonIsRetargetedOnlyForAWholeGroupNumber) {
    test::PlayDriver play;
    play.Start();
    Group("2");
    // The player is in group 2. A group written as 2.0 equals it and changes the target, while 2.5
    // must not be cut down to 2, so that button keeps its Map.
    for (const auto& [group, target] : {std::pair{"2.0", Scenes::Supermarket}, {"2.5", Scenes::Map}}) {
        const auto button = test::Spawn(
            "{ButtonSceneSwitcher: {_targetScene: Map}, PauseMenuButtonABTest: "
            "{_sceneSwitcher: ., _configKey: AB_Swipe, _targetScene: Supermarket, "
            "_groupId: " +
            std::string(group) + "}}");
        // The target is changed after the spawn, not during it, so a few frames pass before it is
        // read.
        test::RunFrames();
        EXPECT_EQ(button->GetComponent<ButtonSceneSwitcher>()->TargetScene(), target) << group;
    }
}

/// A doll card drawer that takes its closing by itself from a remote switch which is on unless a test group says not.
bool DrawerClosesByItself() {
    // Builds on the game's own drawer and adds just the component under test, so the panel it
    // controls is the real one.
    Content::AddResource("Test/Drawer", R"({from: UI/Characters/CanvasCharacterPanel,
        CharacterEnableAutoHideABTest: {_characterPanel: ., _remoteBoolValueSO: Supermarket/Switches/TapPickup}})");
    const auto drawer = GetService<IAssetProvider>()->Instantiate("Test/Drawer");
    test::RunFrames();
    return drawer->GetComponent<CharacterPanel>()->IsAutoHideEnabled();
}

TEST(ABComponents, TheSalonTutorialKeepsTheDrawerAsItIs) {
    test::EarlierRun([] {
        // A scene with nothing but a camera takes the salon's name. The results then depend on
        // that name and the tutorial key, not on what else the salon holds.
        Content::AddScene("BeautySalonRework", "- {name: Main Camera, tag: MainCamera, Camera: {}}");
        test::PlayDriver play;
        play.Start("BeautySalonRework");
        // Within the salon a missing key counts like 0, a tutorial still to be finished, and only
        // 1 lets the switch act. Each call spawns a new drawer, so no answer carries over.
        EXPECT_FALSE(DrawerClosesByItself());
        Prefs::SetInt("TutorialComplete", 0);
        EXPECT_FALSE(DrawerClosesByItself());
        Prefs::SetInt("TutorialComplete", 1);
        EXPECT_TRUE(DrawerClosesByItself());
        // Removed so that the run below starts without the key: outside the salon the drawer
        // closes by itself even so.
        Prefs::DeleteKey("TutorialComplete");
    });
    test::PlayDriver play;
    play.Start();
    EXPECT_TRUE(DrawerClosesByItself()) << "elsewhere";
}

// Starts a game of its own for each shop and reads the flag from the first customer brought in.
// The driver ends with the call, so two shops never share a session.
bool CustomersWalkTheNewWay(test::Shop shop) {
    test::PlayDriver play;
    test::Shopper shopper(play);
    shopper.Enter(shop);
    return shopper.BringDoll()->UseNewWalkingLogic;
}

TEST(ABComponents, SupermarketCustomersWalkByTheirSwitch) {
    test::EarlierRun([] { EXPECT_FALSE(CustomersWalkTheNewWay(test::Shop::Plain)); });
    EXPECT_TRUE(CustomersWalkTheNewWay(test::Shop::Usual));
}

}  // namespace
