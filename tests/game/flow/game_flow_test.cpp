// The booted game, in small scenes of the tests' own.

#include <gtest/gtest.h>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/scenes/initializable.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/flow/states/doll_scene_states.h"
#include "game/flow/states/load_level_state.h"
#include "game/flow/states/simple_states.h"
#include "game/flow/tasks/task_service.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/interior/base_interior_item.h"
#include "game/house/interior/interior_item_factory.h"
#include "game/house/interior/room.h"
#include "game/house/locks/button_purchase_handlers.h"
#include "game/house/locks/shopping_service.h"
#include "game/house/locks/unlock_rules.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"
#include "services/remote/remote_config.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace flow_test {

/// Notes down each step of a scene's set-up.
struct Witness : Component, IInitializable, ILateInitializable, ISavedProgress {
    // Shared by all witnesses, so the words of several objects fall into one line in the order
    // they happened. A test that looks at a second set-up has to clear it first.
    static inline std::string story;

    void Describe(Fields& fields) override { fields.Inject(this, &Witness::Construct); }
    void Construct(Ref<IContentProgressService> content) {
        story += "inject ";
        // Registering here is what lets the progress service reach LoadProgress and UpdateProgress
        // later on.
        content->Add(this);
    }
    void LoadProgress(Progress&) override { story += "read "; }
    void Initialize() override { story += "init "; }
    void LateInitialize() override { story += "late "; }
    // 77 is a mark that a test can look for in the saved data to prove that this writer was asked.
    void UpdateProgress(Progress& progress) override { progress.Player.CoinsBank.SetCoins(77); }
};

// Adds nothing to its base; it gives the tests a component of their own to name in scene text.
struct Padlock : TappedPurchaseHandler {};

// Also notes Awake, so a scene that was loaded twice would show a second "wake ".
struct MenuWitness : Witness {
    void Awake() override { story += "wake "; }
};

}  // namespace flow_test
using namespace flow_test;

ENGINE_COMPONENT(flow_test::Witness);
ENGINE_COMPONENT(flow_test::Padlock);
ENGINE_COMPONENT(flow_test::MenuWitness);

namespace {

// Returns the live progress, not a copy: what a test changes here is what the running game sees
// and later saves.
Progress& Saved() {
    return GetService<IPersistentProgressService>()->Progress();
}

// Goes through the state machine as the game does. The request may be turned down, and the scene
// changes only after some further play time.
void AskFor(Scenes scene) {
    GetService<IGameStateMachine>()->Enter<LoadLevelState>(scene);
}

/// Replaces a real scene by the basics and the given objects.
void StartIn(test::PlayDriver& play, const std::string& objects) {
    // The given objects are appended as further entries of the scene's list, so each must start
    // with "- " on a line of its own; an empty string leaves just the basics.
    Content::AddScene("Fairy", "- {from: Flow/SceneBasics}\n" + objects);
    play.Start("Fairy");
}

TEST(Boot, ANewGameHasThreeDollsAndFourFiles) {
    test::PlayDriver play;
    play.Start();
    EXPECT_EQ(play.Scene(), "MainMenu");
    const auto& dolls = Saved().Characters.Containers;
    ASSERT_EQ(dolls.size(), 3u);
    // Ids are not places in the list: the third doll, at index 2, has id 4 and wears the dress of
    // preset 4.
    EXPECT_EQ(dolls[2].UniqID(), 4);
    EXPECT_EQ(dolls[2].DressData, GetService<IStaticDataService>()->CharactersPresets().at(4)->Dress);
    for (const std::string name : {"Player", "Purchases", "Interior", "Characters"}) {
        EXPECT_TRUE(Files::Exists(Folders::Data() / (name + "Progress.json"))) << name;
    }
}

// The start-up brings in the menu, whose runner makes the game; the game sets that menu up rather than loading another.
TEST(Boot, TheFirstSceneIsLoadedOnceAndNothingIsTurnedDown) {
    Content::AddScene("MainMenu", R"(- {name: Boot, GameRunner: {_bootstrapper: {template: Flow/GameBootstrapper}}}
- {from: Flow/SceneBasics}
- {MenuWitness: {}})");
    std::string errors;
    // The listener writes to a local string by reference, so it is removed before the test ends
    // and that string goes away.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) errors += std::string(line) + "\n";
    });
    test::PlayDriver play;
    play.Start();
    Log::RemoveListener(listener);
    EXPECT_EQ(play.Scene(), "MainMenu");
    // One "wake " shows a single load, and the single run of the other steps shows that the menu
    // already there was set up once.
    EXPECT_EQ(Witness::story, "wake inject read init late ");
    EXPECT_EQ(errors, "");
}

// The first scene, which the menu's runner leads to, is set up once, as the menu would be.
TEST(Boot, TheRemoteSwitchSkipsTheMenu) {
    Content::AddScene("BeautySalonRework", "- {from: Flow/SceneBasics}\n- {MenuWitness: {}}");
    // The settings are stored before Start, since they decide which scene the boot leads to. With
    // the switch at "2", tutorial step 9 leads to the salon, and step 10 further down leads to the
    // map.
    Prefs::SetString("AB_Less_menu", "2");
    Prefs::SetInt("Tutorial", 9);
    test::PlayDriver play;
    play.Start();
    EXPECT_EQ(play.Scene(), "BeautySalonRework");
    EXPECT_EQ(Witness::story, "wake inject read init late ");

    Content::AddScene("Map", "- {from: Flow/SceneBasics}\n- {MenuWitness: {}}");
    Prefs::SetInt("Tutorial", 10);
    // The salon's words are still in the shared story and would otherwise come before those of the
    // map.
    Witness::story.clear();
    GetService<IGameStateMachine>()->Enter<FinalGameState>();
    play.UntilScene("Map");
    // Gives a mistaken second set-up time to show itself before the story is compared.
    play.Wait(1.f);
    EXPECT_EQ(Witness::story, "wake inject read init late ");
}

TEST(Boot, ASaveThatNamesUnknownThingsStillPlays) {
    Prefs::SetInt("TutorialComplete", 1);
    // The doll's id 7 is sound enough to be kept, while its gender, one clothing type and the
    // indexes 9999 and -1 match nothing. The doll must survive without them.
    Files::Write(Folders::Data() / "CharactersProgress.json",
                 R"({"Containers": [{"_uniqID": 7, "_gender": 9, "PositionOnBeautySalon": {"X": 1, "Y": -3},
                     "DressData": [{"Type": 77, "Index": 0}, {"Type": 1, "Index": 9999}, {"Type": 2, "Index": -1}]}]})");
    Files::Write(Folders::Data() / "PlayerProgress.json",
                 R"({"CurrentTask": {"Type": 42, "Completed": true, "Coins": 5, "ItemForBuy": [999]}})");
    Files::Write(Folders::Data() / "PurchasesProgress.json", R"({"Purchases": [{"Index": "gone", "BoughtType": 1}]})");
    // Names a scene that does not exist, and in a real scene a doll, 55, that the list of dolls
    // does not have.
    Files::Write(Folders::Data() / "InteriorProgress.json",
                 R"({"InteriorSceneSaved": [{"SceneName": "Attic", "CharacterData": [{"UniqueId": 7}]},
                     {"SceneName": "TibloHouseFirstFloor", "CharacterData": [{"UniqueId": 55}]}]})");
    test::PlayDriver play;
    play.Start();
    for (const char* scene :
         {"BeautySalonRework", "TibloHouseFirstFloor", "PlayerHouseFirstFloor", "Dressing", "HairSalon", "FaceCare"}) {
        play.Enter(scene);
        play.Wait(0.5f);
        // Inactive dolls count too, as a doll need not be standing in the scene. The ASSERT stops
        // the test before the next line would use an empty result.
        ASSERT_TRUE(FindFirst<RandomCharacter>(Inactive::Include)) << scene;
        EXPECT_EQ(FindFirst<RandomCharacter>(Inactive::Include)->UniqID(), 7) << scene;
    }
    EXPECT_EQ(play.Faults(), 0);
}

TEST(LevelLoading, SetsUpInOrderAndSavesOnLeaving) {
    test::PlayDriver play;
    StartIn(play, "- {active: false, Witness: {}}\n- {Witness: {}}");
    // Each step is finished for both witnesses before the next one starts, and the inactive object
    // takes part in all of them.
    EXPECT_EQ(Witness::story, "inject inject read read init init late late ");

    AskFor(Scenes::MainMenu);
    // Asked for while the change to the menu is still under way, so it is dropped and the menu is
    // what appears.
    AskFor(Scenes::Map);
    // Reads the stored file rather than the live progress: leaving the scene has already collected
    // the writers' values and saved them.
    EXPECT_EQ(GetService<ISaveLoadService>()->LoadProgress<PlayerProgress>()->CoinsBank.Coins(), 77);
    play.UntilScene("MainMenu");
}

TEST(LevelLoading, ARefusedSceneLeavesTheOldOneAlive) {
    test::PlayDriver play;
    StartIn(play, "- {Witness: {}}");
    AskFor(Scenes::None);
    play.Wait(2.f);
    EXPECT_EQ(play.Scene(), "Fairy");
    // The old scene's witness is still registered, so a refusal must come before the writers are
    // cleared; otherwise later changes in that scene would not be saved.
    EXPECT_EQ(GetService<IContentProgressService>()->ProgressWriters().size(), 1u);

    Witness::story.clear();
    // Makes the loader believe that a transition is already running, which is the second way for a
    // request to be refused.
    WEQ::SceneLoader::SimulateTransition(nullptr, false);
    AskFor(Scenes::Map);
    play.Wait(3.f);
    EXPECT_EQ(GetService<IContentProgressService>()->ProgressWriters().size(), 1u) << "during someone else's fade";
    EXPECT_EQ(Witness::story, "") << "and it is not set up a second time";
}

TEST(Tasks, AShoppingListHasFourGoodsThatAreOnSale) {
    test::PlayDriver play;
    play.Start();
    const auto tasks = GetService<ITaskService>();
    // Repeats the draw 200 times, since a single list could miss an unsuitable item by luck.
    for (int visit = 0; visit < 200; ++visit) {
        tasks->SetNewTask(TaskType::SuperMarket);
        const auto& list = tasks->GetCurrentTask()->ItemForBuy;
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(std::ranges::count(list, Goods::None) + std::ranges::count(list, Goods::cream_2Sprite), 0);
    }
    tasks->SetCompletedTask();
    // A new task starts out not completed, even straight after one that was, and already carries
    // its reward.
    tasks->SetNewTask(TaskType::HairSalon);
    EXPECT_FALSE(tasks->TaskCompleted());
    EXPECT_GT(Saved().Player.CurrentTask->Coins, 0);
    // Unknown leaves no current task at all, so callers must be ready for an empty result.
    tasks->SetNewTask(TaskType::Unknown);
    EXPECT_FALSE(tasks->GetCurrentTask());
}

TEST(Locks, TheFirstFlagOrTheRemoteOverrideDecides) {
    using enum UnlockMethod;
    // Both remote groups are set to "2", so of the overrides below those numbered 2 apply and the
    // one numbered 1 in case "a" is passed over.
    Prefs::SetString("AB_ADS_items", "2");
    Prefs::SetString("AB_Item_ads", "2");
    test::PlayDriver play;
    play.Start();
    // Each row gives a lock, the child's coins and the expected outcome. "b" is unlocked by
    // default, but its override for group 2 asks for 40 coins. "c" and "d" lie on either side of
    // the price of 10: 10 coins are enough to pay, while 9 lead to an advert. In "e" even 99 coins
    // do not help, because paying with coins is switched off. "f" allows neither way and so ends
    // up open.
    const struct {
        PaidConfig config;
        int coins;
        EffectiveConfig expected;
    } cases[] = {
        {{"a", true, true, 10, true, {{1, Coins, 5}}}, 0, {UnlockedByDefault, 0}},
        {{"b", true, true, 10, true, {{2, Coins, 40}, {2, RewardAd, 0}}}, 40, {Coins, 40}},
        {{"c", false, true, 10, true, {}}, 10, {Coins, 10}},
        {{"d", false, true, 10, false, {}}, 9, {RewardAd, 0}},
        {{"e", false, false, 10, true, {}}, 99, {RewardAd, 0}},
        {{"f", false, false, 10, false, {}}, 0, {UnlockedByDefault, 0}},
    };
    for (const auto& [config, coins, expected] : cases) {
        EXPECT_EQ(ABPaidConfigHelper::GetItemConfig(config, coins), expected) << config.Index;
    }
}

class LockedScenes : public testing::Test {
protected:
    // Runs before the test body creates its PlayDriver, so the game boots with these locks. Both
    // scenes are locked by default, but "lent" is also listed as locked only after the tutorial.
    // The "unknown" index next to it has no lock to match and must do no harm.
    LockedScenes() {
        Content::AddResource("StaticData/PaidScenes", R"(
class: PaidScenes
ScenePaids:
  - {TargetScene: Dressing, PaidConfig: {Index: lent, IsUnlockedByDefault: false, Price: 5}}
  - {TargetScene: FaceCare, PaidConfig: {Index: dear, IsUnlockedByDefault: false, Price: 30}})");
        Content::AddResource("StaticData/LockAfterTutorial", "{class: LockAfterTutorial, Indexes: [lent, unknown]}");
        Content::AddScene("Map", "- {from: Flow/SceneBasics}");
        Prefs::SetString("AB_Item_ads", "1");
    }
    // The result of the lookup is used unchecked, so ask just for scenes listed in the fixture,
    // Dressing and FaceCare.
    static const PaidConfig& LockOf(Scenes scene) {
        return GetService<IStaticDataService>()->PaidForScene(scene)->PaidConfig;
    }
    static bool IsOpen(Scenes scene) { return GetService<IShoppingService>()->IsItemUnlocked(LockOf(scene)); }
};

TEST_F(LockedScenes, ATapBuysWhatTheChildCanAffordAndItStaysBought) {
    // Plays a whole earlier session and ends it. What the second driver finds can then come only
    // from the saved files.
    test::EarlierRun([] {
        test::PlayDriver play;
        StartIn(play, R"(
- Canvas: {}
  children:
    - name: Door
      Image: {sprite: common/ui/lock}
      Padlock: {LockUI: .}
      LockUI: {_priceText: Price, _priceHolder: Price, _unlockHolder: Open, _adsRewardedHolder: Advert}
      children: [{name: Price, LockUIHolder: {}, Text: {}}, {name: Open, LockUIHolder: {}}, {name: Advert, LockUIHolder: {}}])");
        const auto door = play.Find<Padlock>();
        // Ties the door to the FaceCare lock, so buying it through this padlock also opens that
        // scene.
        GetService<IShoppingService>()->AddItemsOnScene(door, LockOf(Scenes::FaceCare));
        // One coin short of the price of 30: the tap buys nothing and the price stays on show.
        Saved().Player.CoinsBank.SetCoins(29);
        play.Tap(door);
        EXPECT_FALSE(door->IsUnlocked);
        EXPECT_TRUE(play.Exists("Door/Price"));

        Saved().Player.CoinsBank.SetCoins(30);
        play.Tap(door);
        EXPECT_TRUE(play.Exists("Door/Open") && !play.Exists("Door/Price"));
        // Leaving the scene saves the progress; without this step the purchase might not reach the
        // next session.
        play.Enter("Map");
    });
    test::PlayDriver play;
    play.Start();
    EXPECT_TRUE(IsOpen(Scenes::FaceCare));
    // 30 coins less the price of 30 leaves none.
    EXPECT_EQ(Saved().Player.CoinsBank.Coins(), 0);
}

TEST_F(LockedScenes, SkippingTheTutorialTakesBackWhatWasLent) {
    test::PlayDriver play;
    StartIn(play, "- {Canvas: {}, children: [{name: Skip, Image: {}, Button: {}, SkipTutorialButton: {_button: .}}]}");
    // Dressing is locked by default, yet it is open as long as the tutorial is not complete.
    EXPECT_TRUE(IsOpen(Scenes::Dressing));
    EXPECT_FALSE(IsOpen(Scenes::FaceCare));

    const auto skip = play.Find("Skip");
    skip->SetActive(false);
    skip->SetActive(true);
    // Switching the object off and on must not subscribe the button twice, or one tap would skip
    // twice.
    EXPECT_EQ(skip->GetComponent<Button>()->onClick.Count(), 1);
    play.Tap(skip);
    play.UntilScene("Map");
    EXPECT_FALSE(IsOpen(Scenes::Dressing));
    EXPECT_EQ(Prefs::GetInt("Tutorial"), 15);
    EXPECT_TRUE(Prefs::HasKey("TutorialComplete"));
}

/// A floor 40 units wide, and its editor twin.
class House : public testing::Test {
protected:
    // The play scene and the editor scene share one storey and differ in their context component,
    // so a test can arrange things in one and look at them in the other. All of it has to be in
    // place before play starts.
    House() {
        Content::AddResource("Test/Storey", R"(
children:
  - name: Main Camera
    at: [0, 0, -10]
    Camera: {}
    CameraRegistrar: {_camera: .}
    CameraBordersRegistrar: {_leftCameraBorder: L, _rightCameraBorder: R, _topCameraBorder: T, _bottomCameraBorder: B}
    CameraPositionSave: {}
    Game.Features.Camera.SwipeCamera: {}
    Game.Features.Camera.CameraFollow: {}
    children: [{name: L}, {name: R}, {name: T}, {name: B}]
  - {name: West, at: [-20, 0], SceneBordersRegistrar: {_leftSceneBorder: West, _rightSceneBorder: East}}
  - {name: East, at: [20, 0]}
  - {name: Room, SpriteRenderer: {}, Wall: {_backWall: .}, Floor: {}, Room: {_roomIndex: 0, _wall: ., _floor: .}, InteriorRoomRegistrar: {_rooms: [.]}}
  - {name: Ground, at: [-10, -3], BoxCollider: {size: [20, 1]}, Placeholder: {_type: Floor}}
  - {name: Ball, at: [3, 2], CircleCollider: {radius: 0.5}, Game.Features.DragFeature.Drag: {}, FallingObject: {}, SortingGroup: {order: 3}, ChangeSortingOrderOnDrag: {}})");
        Content::AddScene("PlayerHouseFirstFloor",
                          "- {from: Test/Storey, PlayerHouseSceneContext: {_cameraPositionSave: Main Camera}}");
        Content::AddScene("PlayerHouseFirstFloorCreator",
                          "- {from: Test/Storey, EditorHouseSceneContext: {_cameraPositionSave: Main Camera}}");
        // The box is 3 high and shifted up by 1.5, so the crate's position is the middle of its
        // lower edge. The landing heights in the tests rely on this.
        Content::AddResource(
            "Test/Play",
            "{name: Crate, layer: 14, BaseInteriorItem: {}, BoxCollider: {size: [2, 3], offset: [0, 1.5]}}");
        Content::AddResource("Test/Edit", "{name: Crate, SpriteRenderer: {}, EditorBaseItem: {_visual: .}}");
        Content::AddResource("StaticData/InteriorItems/Crate",
                             R"({class: InteriorItemSO, Type: Other, Index: 900, IconPath: common/ui/gift,
            PlayTemplatePath: Test/Play, EditorTemplatePath: Test/Edit, PaidConfig: {Index: crate}})");
        // Piece "a" matches the crate registered above. Piece "b", the wall and floor 999 and the
        // room 8 match nothing, so each test in this fixture also loads a partly broken save.
        Files::Write(Folders::Data() / "InteriorProgress.json",
                     R"({"InteriorSceneSaved": [{"SceneName": "PlayerHouseFirstFloor",
            "DataItems": [{"UniqueId": "a", "Type": 200, "Index": 900, "Position": {"X": -5, "Y": -3.25}}, {"UniqueId": "b", "Type": 57}],
            "RoomData": [{"WallIndex": 999, "FloorIndex": 999}, {"IndexRoom": 8}], "CameraPosition": {"Z": -10}}]})");
    }
    static float CameraX() { return Camera::Main()->Owner()->Position().x; }
    // The editor scene has no record of its own here: both scenes read and write the one under the
    // play scene's name. Find must succeed, as its result is used unchecked.
    static const InteriorSceneSaved& Record() { return *Saved().Interior.Find("PlayerHouseFirstFloor"); }
    // Swipes at a height where the tests keep no objects, then waits a second so that the view
    // comes to rest before it is measured.
    void Swipe(float fromShare, float toShare) {
        play.Drag(play.AtShare(fromShare, 0.85f), play.AtShare(toShare, 0.85f));
        play.Wait(1.f);
    }

    test::PlayDriver play;
};

TEST_F(House, WhatIsArrangedInTheEditorIsThereToPlayWith) {
    play.Start("PlayerHouseFirstFloorCreator");
    EXPECT_EQ(FindAll<EditorBaseItem>().size(), 1u) << "the unknown piece is skipped";
    // Letting go of the loaded crate in the editor takes it out of the room, which is why only the
    // new one at x = 6 is found afterwards.
    play.Find<EditorBaseItem>()->Release();
    play.Wait(1.f);
    GetService<IInteriorItemFactory>()->CreateEditorInteriorItem(TypeInteriorItem::Other, 900, {6.f, 1.f, 0.f});
    play.Find<Wall>()->WallIndex = 5;
    Swipe(0.75f, 0.5f);

    play.Enter("PlayerHouseFirstFloor");
    const auto pieces = FindAll<BaseInteriorItem>();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->Owner()->Position().x, 6.f);
    // 36 characters is the length of a GUID written with hyphens, so the new piece was given an id
    // of its own.
    EXPECT_EQ(pieces[0]->UniqueId.size(), 36u);
    EXPECT_EQ(Record().RoomData[0].WallIndex, 5);
    // The finger went from 0.75 to 0.5 of the screen, a quarter of its width to the left, so the
    // view moved a quarter of its width to the right. That place was saved by the editor and taken
    // up by the play scene.
    EXPECT_NEAR(CameraX(), Camera::Main()->WorldRect().width / 4.f, 0.05f);
}

// A damaged save can hold more pieces than any child places, all in one heap where their positions were lost.
TEST_F(House, ASaveWithFarTooManyPiecesSetsOutTheFirstAndKeepsTheRest) {
    // One more than a room sets out, the smallest number that goes over the limit.
    constexpr int kSaved = InteriorSceneSaved::kMostPieces + 1;
    std::string pieces;
    for (int piece = 0; piece < kSaved; ++piece) {
        // Doubled braces are how fmt writes a single one. No Position is given, so all the pieces
        // lie in one heap.
        pieces += fmt::format(R"({}{{"UniqueId": "p{}", "Type": 200, "Index": 900}})", piece ? ", " : "", piece);
    }
    Files::Write(Folders::Data() / "InteriorProgress.json",
                 fmt::format(R"({{"InteriorSceneSaved": [{{"SceneName": "PlayerHouseFirstFloor", "DataItems": [{}],
                     "CameraPosition": {{"Z": -10}}}}]}})",
                             pieces));
    std::string warned;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warned += line;
    });
    play.Start("PlayerHouseFirstFloor");
    Log::RemoveListener(listener);
    const auto placed = FindAll<BaseInteriorItem>();
    ASSERT_EQ(placed.size(), InteriorSceneSaved::kMostPieces);
    // Ids count from 0. Were the limit 3, p0 to p3 would be saved and p0 to p2 set out, so the
    // last one placed is p(kSaved - 2).
    EXPECT_EQ(placed.back()->UniqueId, fmt::format("p{}", kSaved - 2));
    EXPECT_NE(warned.find(fmt::format("holds {} pieces; only the first {}", kSaved, kSaved - 1)), std::string::npos)
        << warned;

    // Every change of scene saves again. If the save were rebuilt just from the pieces that are
    // set out, the one left over would be lost on the first round.
    for (const char* scene : {"MainMenu", "PlayerHouseFirstFloorCreator", "PlayerHouseFirstFloor"}) {
        play.Enter(scene);
        EXPECT_EQ(Record().DataItems.size(), static_cast<std::size_t>(kSaved)) << "on entering " << scene;
    }
    EXPECT_EQ(FindAll<BaseInteriorItem>().size(), InteriorSceneSaved::kMostPieces);
    EXPECT_EQ(Record().DataItems.back().UniqueId, fmt::format("p{}", kSaved - 1));
}

TEST_F(House, AToyStaysWithNothingBelowAndOtherwiseLandsInFrontOfTheFurniture) {
    play.Start("PlayerHouseFirstFloor");
    const auto ball = play.Find("Ball");
    // Ground reaches from x = -20 to 0, so at x = 4 there is nothing to land on and the ball stays
    // at the height where it was let go.
    play.Drag(ball, play.AtWorld({4.f, 1.f}));
    play.Wait(1.f);
    EXPECT_NEAR(ball->Position().y, 1.f, 0.05f);

    play.Press(ball);
    play.MoveTo(play.AtWorld({-2.f, 2.f}));
    // While held, the ball is drawn at 8 instead of its own 3, which puts it in front of other
    // things.
    EXPECT_EQ(ball->GetComponent<SortingGroup>()->sortingOrder, 8);
    play.Release();
    // Long enough to start falling but not to land, so the next drag catches the ball in the air.
    play.Wait(0.2f);
    play.Drag(ball, play.AtWorld({-2.f, 3.f}));
    play.Wait(1.5f);
    // Ground is centred on y = -3 and 1 high, so its top is at -2.5. The ball's centre comes to
    // rest there, without its radius of 0.5 being added.
    EXPECT_NEAR(ball->Position().y, -2.5f, 0.05f) << "caught as it fell, it falls again";
    EXPECT_EQ(ball->Parent()->Name(), "Ground");

    play.Drag(ball, play.AtWorld({-5.f, 2.f}));
    play.Wait(1.5f);
    // The crate stands at (-5, -3.25) and its box reaches up to -0.25. The ball comes to rest at
    // the crate's lower edge, in front of it, rather than on its top.
    EXPECT_NEAR(ball->Position().y, -3.25f, 0.01f);
    EXPECT_EQ(CameraX(), 0.f);
}

TEST_F(House, TheViewStopsAtTheWallsAndDoesNotJumpBackWhenPulledThere) {
    play.Start("PlayerHouseFirstFloor");
    // Each swipe covers 0.8 of the screen, and two of them are more than enough to reach the wall.
    Swipe(0.9f, 0.1f);
    Swipe(0.9f, 0.1f);
    const float atWall = CameraX();
    EXPECT_NEAR(Camera::Main()->WorldRect().Max().x, 19.8f, 0.21f);

    const auto ball = play.Find("Ball");
    // The ball is moved to the middle of the view, since after the swipes it may be out of the
    // finger's reach.
    ball->SetPositionXY({atWall, 2.f});
    play.Press(ball);
    play.MoveTo(play.AtShare(0.98f, 0.7f));
    play.Wait(0.5f);
    // Compared exactly: a pull towards the wall must not shift the view even slightly once it has
    // arrived there.
    EXPECT_EQ(CameraX(), atWall);
    play.MoveTo(play.AtShare(0.02f, 0.7f));
    play.Wait(2.f);
    EXPECT_NEAR(Camera::Main()->WorldRect().x, -19.75f, 0.26f);
}

TEST_F(House, APressThatPickedSomethingUpNeverBecomesASwipe) {
    play.Start("PlayerHouseFirstFloor");
    play.Tap(play.AtShare(0.1f, 0.85f));
    const auto ball = play.Find("Ball");
    play.Press(ball);
    play.MoveTo(play.AtWorld({2.f, 2.f}));
    // The ball vanishes while the finger is still down. The press has to stay spent, and the view
    // must not take it over as a swipe.
    Destroy(ball);
    play.Wait(0.5f);
    EXPECT_EQ(CameraX(), 0.f);
}

TEST_F(House, TheViewStaysWhereADraggedThingPulledIt) {
    play.Start("PlayerHouseFirstFloor");
    play.Press("Ball");
    play.MoveTo(play.AtShare(0.98f, 0.7f));
    // Holding a dragged thing near the edge of the screen moves the view, and a tenth of a second
    // already takes it more than one unit.
    play.Wait(0.1f);
    const float pulledTo = CameraX();
    play.Release();
    play.Wait(1.f);
    EXPECT_GT(pulledTo, 1.f);
    // After the release the view neither glides on nor returns during a whole second.
    EXPECT_FLOAT_EQ(CameraX(), pulledTo);
}

TEST_F(House, DollsAreWhereTheyWereLeftOnlyWhenTheRemoteSwitchSaysSo) {
    play.Start();
    // The three dolls are left on this floor, on the other floor of the same house and in another
    // house, so each kind of place is covered.
    Saved().Interior.FindOrAdd("PlayerHouseFirstFloor").CharacterData = {{2, {-3.f, -2.5f, 0.f}}};
    Saved().Interior.FindOrAdd("PlayerHouseSecondFloor").CharacterData = {{3, {}}};
    Saved().Interior.FindOrAdd("TibloHouseFirstFloor").CharacterData = {{4, {}}};
    play.Enter("PlayerHouseFirstFloor");
    EXPECT_EQ(play.Find<RandomCharacter>()->UniqID(), 2);
    // Inactive ones are counted here, while the check before it looks just for the doll that is
    // standing in the room.
    EXPECT_EQ(FindAll<RandomCharacter>(Inactive::Include).size(), 2u);
    EXPECT_EQ(FindAll<CharacterCard>(Inactive::Include).size(), 1u);

    FBRemoteConfig::SetValue("AB_Save_pos", "1");
    // Entering the same scene again sets it up afresh with the switch now at "1": no doll stands
    // in the room, and all three wait as cards.
    play.Enter("PlayerHouseFirstFloor");
    EXPECT_FALSE(FindFirst<RandomCharacter>());
    EXPECT_EQ(FindAll<CharacterCard>(Inactive::Include).size(), 3u);
}

TEST(SalonState, StandsPlacedDollsUpAndPaysForACompletedTask) {
    test::PlayDriver play;
    StartIn(play, "");
    // Index 1 is the doll with id 3. It alone has a place in the salon, so it stands there and the
    // other two become cards.
    Saved().Characters.Containers[1].PositionOnBeautySalon = {2.f, -3.f, 0.f};
    GetService<ITaskService>()->SetNewTask(TaskType::Dressing);
    // The task is completed before the salon is entered, because entering is what opens the reward
    // window.
    GetService<ITaskService>()->SetCompletedTask();
    GetService<IGameStateMachine>()->Enter<LoadBeautySalonState>();
    play.Wait(1.f);
    EXPECT_EQ(play.Find<RandomCharacter>()->UniqID(), 3);
    EXPECT_EQ(FindAll<CharacterCard>(Inactive::Include).size(), 2u);

    const auto windows = GetService<IWindowService>();
    play.Tap(windows->ActiveWindow()->CloseButton);
    EXPECT_FALSE(windows->ActiveWindow());
    // A new game without purchases shows the payment plainly: the coins arrive once the window has
    // been closed.
    EXPECT_GT(Saved().Player.CoinsBank.Coins(), 0);
    // Open can answer with nothing, so its result has to be checked before use.
    EXPECT_FALSE(windows->Open(WindowId::RewardPanel));
    EXPECT_FALSE(windows->Open(WindowId::None, 1));
}

}  // namespace
