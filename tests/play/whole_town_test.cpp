// One long afternoon: from the main menu into every scene of the town and out again, by touch alone.

#include <set>

#include "game/flow/progress/progress.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/play/steps/tutorial_steps.h"
#include "tests/support/town.h"

using namespace engine;

namespace {

constexpr int kFaceCarePrice = 40;
// Both houses are entered on the first floor, so this order makes every button lead to a floor
// other than the current one, and the tour ends on the floor where it began.
constexpr std::pair<const char*, const char*> kFloors[] = {
    {"Floor2", "SecondFloor"}, {"Floor3", "ThirdFloor"}, {"Floor1", "FirstFloor"}};

class WholeTown : public test::TutorialSteps {
protected:
    void Go(const std::string& button, const std::string& scene) { test::Go(play, button, scene); }
    /// Stays long enough for the scene to get going.
    void LeaveFor(const std::string& scene) {
        play.Wait(2.f);
        Go("Hud/Home", scene);
    }

    void TourTiblosHouse() {
        Visit(play, "Places/TibloHouse", "TibloHouseMap");
        Go("LivingRoom", "TibloHouseFirstFloor");
        for (const auto& [button, floor] : kFloors) Go(button, std::string("TibloHouse") + floor);
        LeaveFor("TibloHouseMap");
        LeaveFor("Map");
    }

    void TourOwnHouse() {
        Visit(play, "Places/PlayerHouse", "PlayerHouseFirstFloor");
        // For Floor2 the names come out as PlayerHouseSecondFloor and
        // PlayerHouseSecondFloorCreator: the floor, its editor, and the floor again. Renaming a
        // scene breaks this pattern, not just one entry.
        for (const auto& [button, floor] : kFloors) {
            const std::string scene = std::string("PlayerHouse") + floor;
            Go(button, scene);
            Go("Hud/Edit", scene + "Creator");
            Go("Hud/Done", scene);
        }
        LeaveFor("Map");
    }

    void TourPark() {
        Visit(play, "Places/Park", "TibloAttractionsMap");
        play.Tap("Booth");
        Go("Park/Train", "TibloAttractions");
        LeaveFor("TibloAttractionsMap");
        LeaveFor("Map");
    }

    void TourGames() {
        Visit(play, "Places/Games", "MiniGamesHub");
        // Only the first entry spells out std::pair. It fixes the element type of the list, and
        // the bare braces after it convert to that type.
        for (const auto& [card, scene] : {std::pair{"Hud/Fairy", "Fairy"},
                                          {"Hud/Runner", "FunRunner"},
                                          {"Hud/Puddles", "JumperPuddle"},
                                          {"Hud/Balloons", "TapBalloon"},
                                          {"Hud/Sorter", "TibloSorter"},
                                          {"Hud/Sand", "TibloSandFigures"}}) {
            Go(card, scene);
            LeaveFor("MiniGamesHub");
        }
        LeaveFor("Map");
    }

    void TourSalon() {
        Visit(play, "Places/Salon", kSalon);
        ScrollTo("Reception");
        Go("Mirror", "AvatarBuilder");
        Go("Apply", kSalon);

        // The doll's look comes back from PlayBehind after she has returned to the salon, so these
        // checks cover what survived the change of scene, not what was shown during the game.
        const auto styled = PlayBehind("HairDoor", "HairSalon", 20, [&] {
            ChooseHair(2, 2);
            DoHair();
        });
        EXPECT_TRUE(Wears(styled, {ClothGroup::Hair, chosenStyle}));
        EXPECT_TRUE(Wears(styled, {ClothGroup::HairColor, chosenColour}));
        DressData dress;
        // The dress is declared outside the lambda because the choice is made while PlayBehind
        // runs and compared once it has returned.
        const auto dressed = PlayBehind("DressDoor", "Dressing", 10, [&] { dress = ChooseDress(); });
        EXPECT_TRUE(Wears(dressed, dress));
        PlayBehind("NailDoor", "NailSalonPrepare", 20, [&] {
            PrepareHand();
            PaintNails();
        });

        // The prizes so far pay for the last door.
        const int coins = Purse().Coins();
        ScrollTo("FaceDoor");
        play.Tap("FaceDoor/Controls/Lock/ForCoins/Padlock");
        // The three doors before this one add 20 + 10 + 20 = 50 coins, which covers the price of
        // 40 even if the purse began empty. PlayBehind reads the purse again afterwards, so the
        // last prize is counted from the lowered sum.
        EXPECT_EQ(Purse().Coins(), coins - kFaceCarePrice);
        PlayBehind("FaceDoor", "FaceCare", 20, [&] { DoFace(); });
        LeaveFor("Map");
    }

    /// Takes the first doll through a door, plays, collects the prize and puts her back on her card. Returns her look.
    std::vector<DressData> PlayBehind(const std::string& door, const std::string& scene, int prize,
                                      const std::function<void()>& game) {
        SCOPED_TRACE(scene);
        const int coins = Purse().Coins();
        ScrollTo(door);
        // The id is kept instead of the doll, because the scene changes twice before she is needed
        // again. She is then looked up by this id, both in the salon and in the save.
        const int id = BringDoll(door)->RandomCharacter()->UniqID();
        play.UntilScene(scene);
        game();
        CollectPrize();
        EXPECT_EQ(Purse().Coins(), coins + prize);

        const auto doll = GetService<ICharacterProvider>()->GetCharacter(id);
        const auto look = test::Worn(doll);
        // Her look in the scene must equal the one the save service loads, so a prize collected
        // without saving her would fail here.
        EXPECT_EQ(OnDisk<CharactersProgress>().Find(id)->DressData, look);
        play.Wait(1.f);
        // The drawer is opened, given time to slide out, filled and closed again, so the next door
        // finds the salon as this one did.
        play.Tap("OpenButton");
        play.Wait(0.7f);
        play.Drag(doll, "Drawer/List");
        play.Tap("OpenButton");
        return look;
    }

    template <class Record>
    static Record OnDisk() {
        // With no such record saved there is nothing to unwrap, and value() ends the test instead
        // of handing back an empty record.
        return GetService<ISaveLoadService>()->LoadProgress<Record>().value();
    }
};

TEST_F(WholeTown, EverySceneIsReachedFromTheMenuAndLeftAgain) {
    std::set<std::string> seen;
    // Attached before the launch, so the first scene counts as well. A set is enough, since the
    // map and the hub load many times over.
    SceneManager::sceneLoaded += [&](engine::Scene& scene, LoadSceneMode) { seen.insert(scene.Name()); };

    Launch();
    PlayToTheEnd();
    TourOwnHouse();
    TourTiblosHouse();
    TourPark();
    TourGames();
    Visit(play, "Places/Supermarket", "Supermarket");
    LeaveFor("Map");
    TourSalon();
    LeaveFor("MainMenu");

    // Compared only after the return to the menu, when every prize and purchase of the afternoon
    // has been made.
    EXPECT_EQ(OnDisk<PlayerProgress>().CoinsBank.Coins(), Purse().Coins());
    // The list of scenes comes from outside this test, so a new playable scene fails here by name
    // until one of the tours goes through it.
    for (const std::string& scene : test::PlayableScenes()) EXPECT_TRUE(seen.contains(scene)) << scene;
}

}  // namespace
