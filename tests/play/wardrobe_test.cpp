// The three scenes where a doll is dressed or made, by touch.

#include "engine/ui/scroll_view.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/tasks/task_service.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/salon/dressing/character_preset_panel.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"
#include "tests/game/interaction/dolls/playroom.h"

using namespace engine;
using test::SavedDolls;

namespace {

class Wardrobe : public testing::Test {
protected:
    // The tutorial keys are written before the game starts, so the scene already finds the
    // tutorial finished when it loads.
    void StartAfterTutorial(const std::string& scene) {
        TutorialKeys::MarkComplete();
        play.Start(scene);
    }
    // Starts in the salon and sets the step back to 0 only then, before the tested scene is
    // entered. A later reading of 1 can therefore only come from what happened in that scene.
    void StartInTutorial(const std::string& scene) {
        play.Start("BeautySalonRework");
        Prefs::SetInt(TutorialKeys::kStep, 0);
        play.Enter(scene);
    }
    // Places count from 0 among the buttons of the open category. The panel is asked anew on each
    // call because a tab change replaces its active buttons, and a place beyond the last one fails
    // in at().
    void TapItem(int place) { play.Tap(play.Find<DressingPanel>()->ActiveButtons().at(place)); }
    std::vector<DressData> Worn() { return test::Worn(play.Find<RandomCharacter>()); }
    /// Waits for the hand, and taps wherever it points.
    void FollowHint() {
        play.Await("the hand", [] { return static_cast<bool>(FindFirst<Zelvaro::Finger>()); });
        play.Tap(play.AtWorld(play.Find<Zelvaro::Finger>()->Owner()->Position()));
    }
    void LeaveBy(const char* button) {
        play.Tap(button);
        play.UntilScene("BeautySalonRework");
    }

    test::PlayDriver play;
};

}  // namespace

TEST_F(Wardrobe, TheDressingRoomChangesEveryKindOfClothesAndPaysForIt) {
    StartAfterTutorial("Dressing");
    const auto before = Worn();
    // Every tab gets the same treatment: open it, let a frame pass so its buttons are the active
    // ones, then take place 3, the fourth item. The check relies on the buttons standing in the
    // same order as the static data list for that type.
    for (const auto& tab : play.Find<DressingPanel>()->CategoryButtons()) {
        play.Tap(tab);
        play.Step();
        TapItem(3);
        const int id = GetService<IStaticDataService>()->ForClothesOfType(tab->Type).at(3)->Id;
        EXPECT_EQ(play.Find<CharacterCloth>()->Group(tab->Type)->DressData.Index, id) << EnumName(tab->Type);
    }
    // The look is read before Apply, since Apply leaves the scene and the doll with it. The
    // dressed doll is expected as the last saved container.
    const auto chosen = Worn();
    EXPECT_NE(chosen, before);

    play.Tap("Apply");
    EXPECT_TRUE(GetService<ITaskService>()->TaskCompleted());
    play.UntilScene("BeautySalonRework");
    EXPECT_EQ(SavedDolls().Containers.back().DressData, chosen);
}

TEST_F(Wardrobe, ALockedDressIsWornOnlyOnceItIsBought) {
    StartAfterTutorial("Dressing");
    constexpr int kLastDress = 11;
    const auto before = Worn();
    TapItem(kLastDress);
    EXPECT_EQ(Worn(), before);

    GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.SetCoins(100);
    // The look is compared only after both taps, so the test does not say which of them put the
    // dress on.
    TapItem(kLastDress);
    TapItem(kLastDress);
    EXPECT_NE(Worn(), before);
}

TEST_F(Wardrobe, ANewDollTakesTheLastLookThatWasTapped) {
    StartAfterTutorial("TibloHouseFirstFloor");
    play.Tap("OpenButton");
    play.Wait(1.f);
    play.Tap("AddCharacter");
    play.UntilScene("CharacterSelect");
    // Until a card is tapped there is neither a doll to look at nor a button to accept her with.
    EXPECT_FALSE(play.Exists("Apply") || FindFirst<RandomCharacter>());
    const auto cards = play.Find<CharacterPresetPanel>()->GetContent();
    play.Tap(cards.at(2));
    // Dragging from the sixth card to the first moves the list along, and the pause lets it settle
    // before its last card is tapped.
    play.Drag(cards.at(5), cards.at(0));
    play.Wait(1.5f);
    play.Tap(cards.back());
    play.Tap("Apply");
    play.UntilScene("TibloHouseFirstFloor");
    EXPECT_EQ(FindAll<CharacterCard>().back()->UniqId, 5);
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_TRUE(SavedDolls().Find(5));
    EXPECT_EQ(SavedDolls().Find(5)->DressData, GetService<IStaticDataService>()->CharactersPresets().back()->Dress);
}

TEST_F(Wardrobe, TheBuilderKeepsHerOnlyWhenSheIsAccepted) {
    StartAfterTutorial("AvatarBuilder");
    TapItem(1);
    LeaveBy("Hud/Back");
    // The same id is looked for after both visits: absent after Back, present after Apply. The
    // first visit must leave it unused for the second to mean anything.
    EXPECT_FALSE(SavedDolls().Find(5));

    play.Enter("AvatarBuilder");
    play.Tap("SkinColorTab");
    play.Step();
    TapItem(4);
    const auto chosen = Worn();
    LeaveBy("Apply");
    ASSERT_TRUE(SavedDolls().Find(5));
    EXPECT_EQ(SavedDolls().Find(5)->DressData, chosen);
}

TEST_F(Wardrobe, TheHandLeadsThroughChoosingALook) {
    StartInTutorial("CharacterSelect");
    play.Wait(1.2f);
    play.Tap(play.Find<CharacterPresetPanel>()->GetContent().at(1));
    EXPECT_FALSE(play.Exists("Apply") || play.Exists("Hud/Back"));
    FollowHint();
    FollowHint();
    // Read before waiting for the salon, so the step has to be recorded by the second tap itself
    // and not by the return.
    EXPECT_EQ(Prefs::GetInt(TutorialKeys::kStep), 1);
    play.UntilScene("BeautySalonRework");
    EXPECT_TRUE(SavedDolls().Find(5));
}

TEST_F(Wardrobe, TheHandLeadsThroughBuildingADoll) {
    StartInTutorial("AvatarBuilder");
    // Each round follows the hand to a tab and then strays to HatTab on purpose. The marker must
    // still stand on the tab that was asked for. Apply stays out of reach through all three
    // rounds, and the hint after the loop is the one that finishes the doll.
    for (const char* tab : {"DressTab", "HairTab", "ShoesTab"}) {
        EXPECT_FALSE(play.CanReach("Apply"));
        FollowHint();
        play.Tap("HatTab");
        EXPECT_TRUE(play.Exists(std::string(tab) + "/Marker"));
        TapItem(2);
    }
    FollowHint();
    EXPECT_TRUE(play.Heard("nar_tb_zv-6"));
    EXPECT_EQ(Prefs::GetInt(TutorialKeys::kStep), 1);
    play.UntilScene("BeautySalonRework");
    EXPECT_TRUE(SavedDolls().Find(5));
}
