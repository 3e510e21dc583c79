/*
 * Checks where things come to rest in the salon and how its older panel keeps dolls between
 * visits. The first test asks the static level queries about chosen points. The others share a
 * fixture with one doll, her card and a seat: they follow her from the saved file to the seat and
 * back to the panel, and compare the card's picture with what is in her hand.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/ui/rect_transform.h"
#include "game/interaction/dolls/panel/character_loader.h"
#include "game/interaction/widgets/svg_image_custom.h"
#include "game/salon/hub/beauty_salon_card.h"
#include "game/salon/hub/dolly_beauty_salon.h"
#include "game/salon/hub/interactive_zones.h"
#include "game/salon/hub/saved_positions.h"
#include "game/salon/hub/surface_levels.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(SurfaceLevels, ThingsDropToTheLedgeBelowOrElseToTheFloor) {
    const auto room = test::Spawn(R"(
PlaygroundLevelContainer: {_minYSceneLevel: -5, _playgroundLevels: [Far, Near], _surfaceLevels: [Far, Shelf], _surfaceLevelsPlayer: [Far]}
children: [{name: Far, at: [-20, -3]}, {name: Near, at: [0, -4]}, {name: Shelf, at: [0, 1]}, {name: Drawer, at: [0, -2]}]
)");
    const struct {
        Vec2 from;
        float level;
    } cases[] = {{{0.6f, 2.f}, 1.f},   {{0.7f, 2.f}, -4.f},   {{0.f, 1.f}, 1.f},  {{0.f, 0.9f}, -4.f},
                 {{-15.f, 0.f}, -3.f}, {{0.f, -4.5f}, -4.5f}, {{0.f, -9.f}, -5.f}};
    for (const auto& [from, level] : cases)
        EXPECT_EQ(PlaygroundLevelContainer::GetNearestYLevelForItem(from), level) << from.x << ", " << from.y;
    // The player's surface list holds Far alone, so the shelf that stops an item from the same
    // point is passed by.
    EXPECT_EQ(PlaygroundLevelContainer::GetNearestMinYLevelForPlayer({0.f, 2.f}), -4.f);

    PlaygroundLevelContainer::AddSurfacePoins({room->Find("Drawer")});
    EXPECT_EQ(PlaygroundLevelContainer::GetNearestYLevelForItem({0.f, 0.f}), -2.f);
    // Near was given as a playground level, not as a surface. Removing it from the surfaces
    // therefore leaves its -4 in force once Drawer is gone.
    PlaygroundLevelContainer::RemoveSurfacePoints({room->Find("Drawer"), room->Find("Near")});
    EXPECT_EQ(PlaygroundLevelContainer::GetNearestYLevelForItem({0.f, 0.f}), -4.f);
}

namespace {

// Sets up the older panel with an inactive doll. Her character, her card and the saved entry must
// share the id 9, or they would not be matched.
class OlderSalonPanel : public test::Playroom {
protected:
    void SetUp() override {
        Playroom::SetUp();
        room = test::Spawn(R"(
Zelvaro.BeautySalonRework.CharacterLoader: {_characterLoader: .}
Zelvaro.Dressing.CharacterLoader: {_content: Cards, _cards: [Card]}
SittingItem: {_targetPosition: [Seat]}
children:
  - {name: Seat, at: [2, 1]}
  - {name: Doll, from: Characters/Doll_BeautySalon, active: false, RandomCharacter: {_characterContainer: {_uniqID: 9}}}
  - name: Cards
    RectTransform: {}
    children:
      - name: Card
        Card: {_root: ., _uniqID: 9, _characterGO: Doll}
        BeautySalonCard: {_card: ., _dollyBeautySalon: Doll}
        children: [{name: Held, active: false, RectTransform: {anchor: stretch}, SVGImageCustom: {}, UIItemInHand: {_card: .., _image: .}}]
)");
        doll = room->Find("Doll")->GetComponent<DollyBeautySalon>();
    }

    Ref<SceneObject> room;
    Ref<DollyBeautySalon> doll;
};

}  // namespace

TEST_F(OlderSalonPanel, RestoresADollFromTheFileAndForgetsHerWhenSheIsPutBack) {
    using Zelvaro::BeautySalonRework::CharacterLoader;
    // The stored point 2, 1 is exactly where Seat stands, which lets the loaded doll be seated.
    SalonPositions::Put({9, 2.f, 1.f, 0.f, "SitIdle"});
    const std::string file = Files::Read(Folders::Data() / "BeautySalonCharacterPosition.json").value();
    // The raw text is searched because a round trip through SalonPositions would still pass if a
    // key were renamed in both reading and writing.
    for (const char* key : {"\"Items\"", "\"_uniqID\"", "\"_x\"", "\"_animation\""})
        EXPECT_NE(file.find(key), file.npos) << key;

    // The seat has to listen before the load is run, since the doll's parent is checked straight
    // afterwards.
    CharacterLoader::OnLoadComplete +=
        {room->GetComponent<SittingItem>(), &SittingItem::CharacterLoader_OnLoadComplete};
    room->GetComponent<CharacterLoader>()->_characterLoader_OnLoadCharacters();
    EXPECT_TRUE(doll->IsActiveAndEnabled());
    EXPECT_EQ(doll->Owner()->Parent(), room->Find("Seat"));
    EXPECT_EQ(doll->CharacterAnimatorController()->Parameter(), AnimatorParameters::SitIdle);
    EXPECT_TRUE(dolls->GetCharacter(9));

    Zelvaro::Dressing::CharacterLoader::OnMoveCharacterToPanel(doll->RandomCharacter());
    EXPECT_TRUE(SalonPositions::Read().empty());
    EXPECT_FALSE(dolls->GetCharacter(9));
}

TEST_F(OlderSalonPanel, ACardShowsWhatItsDollHolds) {
    const auto held = room->FindDeep("Held");
    held->SetActive(true);
    EXPECT_EQ(held->GetComponent<SVGImageCustom>()->GetColor().a, 0.f);

    // The picture is switched off while the glass is put into the hand, then on again, so it has
    // to look at the hand anew when it is enabled. With an empty hand it was fully transparent.
    held->SetActive(false);
    test::Spawn("{SpriteRenderer: {sprite: salon/hub_props/glass}}", doll->HandPosition());
    held->SetActive(true);
    EXPECT_EQ(held->GetComponent<SVGImageCustom>()->GetColor(), Color::White());
    EXPECT_EQ(held->GetComponent<RectTransform>()->SizeDelta(), Vec2(21.f, 25.f));
}
