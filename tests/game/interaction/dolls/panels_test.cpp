/*
 * Works the three ways of reaching a doll through the UI: the panel of cards, the navigator that
 * moves the camera between dolls on stage, and the older CharacterLoader with its Card. Touches go
 * through the play driver, and results are read from the cards, the registry, the counter text and
 * the camera. Dolls 2, 3 and 4 are the ones used. A doll put away returns to her card, and one
 * brought out gives it up, so card and doll are checked together.
 */
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/flow/data/asset_provider.h"
#include "game/interaction/dolls/panel/card.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/panel/character_loader.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/dolls/panel/move_to_character_panel.h"
#include "game/interaction/drag/character_drag.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/support/scene_test.h"

using namespace engine;
using DollPanels = test::Playroom;

TEST_F(DollPanels, ATappedCardGoesToTheEndOfTheListWhichScrollsAgain) {
    play.Tap("OpenButton");
    play.Wait(1.f);
    const auto panel = play.Find<CharacterPanel>();
    // The outfit is noted before the press, because the press already takes the card out of the
    // list.
    const auto outfit = test::Worn(dolls->GetCharacter(2));
    play.Press(panel->CharacterCards().front());
    EXPECT_EQ(panel->CharacterCards().size(), 2u);
    // Scrolling is off while the doll is held, so that the list does not move along with the
    // finger.
    EXPECT_FALSE(panel->GetComponentInChildren<ScrollView>()->IsEnabled());
    play.Release();
    EXPECT_EQ(panel->CharacterCards().back()->UniqId, 2);
    EXPECT_EQ(OutfitOf(panel->CharacterCards().back()->DressingContainers), outfit);
    EXPECT_TRUE(panel->GetComponentInChildren<ScrollView>()->IsEnabled());
    EXPECT_EQ(dolls->CountActiveCharacters(true), 0);
}

TEST_F(DollPanels, TheNavigatorGoesRoundTheDollsOnStageAndCountsThemTruly) {
    Content::AddScene("TibloHouseSecondFloor", R"(
- {name: Context, TibloHouseSceneContext: {}}
- {name: Left, at: [-40, 0]}
- {name: Right, at: [40, 0]}
- tag: MainCamera
  Camera: {size: 5}
  CameraRegistrar: {_camera: .}
  Zelvaro.Map.CameraController: {_leftBorder: Left, _rightBorder: Right, _leftBorderCamera: L, _rightBorderCamera: R}
  children: [{name: L, at: [-9, 0]}, {name: R, at: [9, 0]}]
)");
    play.Enter("TibloHouseSecondFloor");
    const auto camera = Camera::Main()->Owner();
    // Counted before the navigator exists, so that the last check can show it removed its own
    // listener when switched off.
    const int listeners = dolls->CharacterCountChanged.Count();
    const auto navigator = GetService<IAssetProvider>()->Instantiate("UI/Characters/MoveToCharacterPanel");
    navigator->GetComponent<MoveToCharacterPanel>()->Initialize();
    const auto counter = navigator->GetComponentInChildren<Text>();
    play.Step(2);
    // With nobody on stage the buttons must do nothing, and the counter reads 0/0.
    play.Tap("Previous");
    EXPECT_EQ(counter->GetText(), "0/0");

    for (int i = 0; i < 3; ++i) Show(i, {2.f * static_cast<float>(i + 1), kFloor});
    EXPECT_EQ(counter->GetText(), "1/3");
    // Going back from the first doll leads round to the third. The second tap arrives during the
    // camera's move and is dropped, or the counter would show 2/3.
    play.Tap("Previous");
    play.Tap("Previous");
    play.Wait(1.1f);
    EXPECT_EQ(counter->GetText(), "3/3") << "the second tap came during the pan";
    EXPECT_NEAR(camera->Position().x, 6.f, 0.01f);
    // Doll 4 is the one in view, at x 6. Taking her away moves the counter to 2/2, and Next then
    // goes round to the first doll at x 2.
    dolls->DisableCharacter(4);
    EXPECT_EQ(counter->GetText(), "2/2");
    play.Tap("Next");
    play.Wait(1.1f);
    EXPECT_NEAR(camera->Position().x, 2.f, 0.01f);

    // To a doll by the wall, while the card panel is pulling the camera down.
    dolls->GetCharacter(3)->Owner()->SetPositionXY({39.f, kFloor});
    play.Tap("OpenButton");
    play.Tap("Next");
    play.Wait(0.9f);
    // Centring on the doll at 39 would show what lies beyond the wall at 40, so the camera must
    // stop earlier.
    EXPECT_LE(Camera::Main()->WorldRect().Max().x, 40.01f);
    play.Wait(0.3f);
    // The panel's pull downwards has to finish as well, although the sideways move ran at the same
    // time.
    EXPECT_NEAR(camera->Position().y, -3.f, 0.01f);

    navigator->SetActive(false);
    EXPECT_EQ(dolls->CharacterCountChanged.Count(), listeners);
}

TEST_F(DollPanels, AnOlderCardScrollsSidewaysAndGivesUpItsDollUpwards) {
    // The row is wider than its view, 2000 against 800, so it can scroll. Inertia is off, so it
    // stops where the finger leaves it.
    const auto loader = test::Spawn(R"(
Canvas: {}
Zelvaro.Dressing.CharacterLoader: {_content: Row, _cards: [OldCard]}
children:
  - RectTransform: {size: [800, 200]}
    ScrollView: {content: Row, vertical: false, inertia: false}
    children:
      - name: Row
        RectTransform: {size: [2000, 200]}
        children: [{name: OldCard, Card: {_root: Picture, _uniqID: 3}, Image: {}, RectTransform: {}, children: [{name: Picture}]}]
)")
                            ->GetComponent<Zelvaro::Dressing::CharacterLoader>();
    const auto card = loader->Cards().front();
    const auto doll = dolls->GetCharacter(3);
    DiContainer::Container().TryInjectInto(card);
    play.Step(2);
    // The supermarket's camera holds still from the first of these to the last.
    std::string heard;
    // These events are static and shared by all cards. The handlers therefore check which card is
    // meant and write "? " for any other.
    Card::OnClickDownStatic += [&](Ref<SceneObject> object) { heard += object == card->Owner() ? "down " : "? "; };
    Card::OnClickUpStatic += [&](Ref<SceneObject> object) { heard += object == card->Owner() ? "up " : "? "; };

    play.Tap(card);
    EXPECT_EQ(heard, "up ") << "no drag began";
    heard.clear();
    // A sideways drag belongs to the list: the row moves, the card goes with it and the doll stays
    // hidden.
    play.Drag(card, play.PointOf(card) + Vec2(100, 0));
    play.Step(2);
    EXPECT_EQ(heard, "down up up ");
    heard.clear();
    EXPECT_GT(card->Owner()->Position().x, 0.5f);
    EXPECT_FALSE(doll->Owner()->IsActiveSelf());
    // An upward drag brings the doll out instead, and the picture leaves the card.
    play.Drag(card, play.PointOf(card) + Vec2(0, 100));
    EXPECT_TRUE(doll->Owner()->IsActiveSelf());
    EXPECT_FALSE(play.Exists("OldCard/Picture"));
    play.Step(2);
    EXPECT_EQ(heard, "down up up ") << "also when the doll has the drag";

    loader->MoveCharacterToWorldInstantly(3);
    EXPECT_FALSE(card->Owner()->IsActiveSelf());
    // Raised by hand to stand for the doll being carried back over the panel, which hides her and
    // shows her card again.
    Zelvaro::CharacterDrag::OnEnterViewportStatic(doll);
    EXPECT_TRUE(card->Owner()->IsActiveSelf());
    EXPECT_FALSE(doll->Owner()->IsActiveSelf());
    EXPECT_EQ(play.Find("Row")->GetComponent<RectTransform>()->SizeDelta().x, -700.f);
}
