/*
 * Follows a doll's clothes from the saved record through the factory's templates, the dressing
 * service and the cards, and checks the registry that keeps the dolls. The outfit is a list of
 * group and index pairs, and it must come through each of these steps unchanged. Several tests
 * therefore compare whole lists and not single items. The playroom fixture supplies the registry
 * and the starting dolls.
 */
#include <set>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/flow/data/static_data_service.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Outfits = test::Playroom;

TEST(DollRecords, AreSavedWithNumbersInAFixedOrder) {
    CharacterContainer doll(Gender::Girl, 7);
    doll.DressData = {{ClothGroup::Hair, 3}};
    const std::string json = ToJson(CharactersProgress({doll}));
    // The text is compared exactly because existing saves depend on it: a renamed field, another
    // order or an enum written by name would make them unreadable. Hair is stored as 2 and Girl as
    // 1.
    EXPECT_EQ(
        json,
        R"({"Containers":[{"DressData":[{"Type":2,"Index":3}],"PositionOnBeautySalon":{"X":0.0,"Y":0.0,"Z":0.0},"_gender":1,"_uniqID":7}]})");
    EXPECT_EQ(FromJson<CharactersProgress>(json).Find(7)->DressData, doll.DressData);
}

TEST_F(Outfits, PassThroughEveryTemplateAndASaveUnchanged) {
    play.Enter("Supermarket");  // The only place that has what a customer needs.
    std::vector<DressData> outfit;
    for (const ClothGroup group : EnumValues<ClothGroup>()) {
        // One item in each group but None, so that a template lacking any group is noticed.
        if (group != ClothGroup::None) outfit.emplace_back(group, 4);
    }
    const auto factory = GetService<ICharacterFactory>();
    // The creators share one signature, so they can be kept as member pointers and called in turn
    // with the same arguments.
    const auto creators = {
        &ICharacterFactory::CreateCharacterForBeautySalon, &ICharacterFactory::CreateCharacterForDressing,
        &ICharacterFactory::CreateCharacterForFaceFare,    &ICharacterFactory::CreateCharacterForHairSalon,
        &ICharacterFactory::CreateCharacterForSupermarket, &ICharacterFactory::CreateCharacterForDollHouse,
        &ICharacterFactory::CreateCharacterForSelectPreset};
    constexpr int kNewId = 20;
    // What one template hands back is given to the next, so a piece lost anywhere would be missing
    // from then on.
    std::vector<DressData> carried = outfit;
    for (const auto create : creators) {
        const auto doll = (*factory.*create)(kNewId, Gender::Boy, carried, {}, {});
        doll->GetComponent<CharacterCloth>()->UpdateProgress(GetService<IPersistentProgressService>()->Progress());
        // Through JSON and back, so the outfit is checked as it would be loaded. The doll just
        // made is the last in the list.
        carried = FromJson<CharactersProgress>(ToJson(test::SavedDolls())).Containers.back().DressData;
        EXPECT_EQ(carried, outfit) << doll->Name();
        // Frees the id, which the next template uses again.
        dolls->RemoveCharacter(kNewId);
    }
    EXPECT_EQ(test::SavedDolls().Containers.size(), 4u);
    // The id still finds a record here, with Girl and not the Boy passed in the loop.
    EXPECT_EQ(test::SavedDolls().Find(kNewId)->gender(), Gender::Girl);
    EXPECT_EQ(OutfitOf(factory->CreateCharacterCard(kNewId, Gender::Girl, carried, nullptr)->DressingContainers),
              outfit);
}

TEST_F(Outfits, DyeOutlastsANewHairstyleAndNothingTakesAHatOff) {
    const auto dressing = GetService<IDressingService>();
    const auto doll = dolls->GetCharacterByIndexInList(0);
    const auto picture = [&](const char* name) {
        return doll->Owner()->FindDeep(name)->GetComponent<SpriteRenderer>();
    };
    std::vector<ClothGroup> changes;
    // Collects the groups in the order they are reported, for the comparison at the end.
    doll->CharacterCloth()->ClothChanged += [&](ClothGroup group) { changes.push_back(group); };

    const SpritePtr oldStyle = picture("HairFront")->sprite;
    dressing->PutOnDefaultDoll(ClothGroup::HairColor, 6);
    EXPECT_EQ(picture("HairFront")->sprite, oldStyle);
    // The new style is put on after the dye, so the check of HairBack's colour below shows that
    // the dye belongs to the doll and not to the old style.
    dressing->PutOn(ClothGroup::Hair, 3, doll->UniqID());
    EXPECT_NE(picture("HairFront")->sprite, oldStyle);
    EXPECT_EQ(picture("HairBack")->color,
              GetService<IStaticDataService>()->ForClothes(ClothGroup::HairColor, 6)->ColorIcon);

    // Without a hat to begin with, the removal below would prove nothing, so the test stops here.
    ASSERT_TRUE(picture("Hat")->sprite);
    // Index 0 in the Hat group stands for no hat and leaves the picture empty.
    dressing->PutOnDefaultDoll(ClothGroup::Hat, 0);
    EXPECT_FALSE(picture("Hat")->sprite);

    const auto before = test::Worn(doll);
    // An unknown item and an unknown doll are both ignored: her clothes stay the same and no
    // ClothChanged is raised, so the list holds just the three real changes.
    dressing->PutOnDefaultDoll(ClothGroup::Dress, 999);
    dressing->PutOn(ClothGroup::Dress, 1, 999);
    EXPECT_EQ(test::Worn(doll), before);
    EXPECT_EQ(changes, (std::vector{ClothGroup::HairColor, ClothGroup::Hair, ClothGroup::Hat}));
}

// A card stretches each picture to a fixed frame, so one drawn in another frame would be askew only there.
TEST_F(Outfits, EveryItemHasItsOwnIdsAndFitsTheFramesOfACard) {
    const auto card = GetService<ICharacterFactory>()->CreateCharacterCard(0, Gender::Girl, {}, nullptr);
    std::set<std::string> lockIds;
    for (const auto& item : GetService<IStaticDataService>()->ClothesConfigs()) {
        SCOPED_TRACE(item->Name());
        // insert reports false in second if the id was there already, so two items sharing a lock
        // id fail here.
        EXPECT_TRUE(lockIds.insert(item->PaidConfig.Index).second);
        GetService<IDressingService>()->PutOnCard(card, {{item->Type, item->Id}});
        for (const BodyPart& part : FindGroup(card->DressingContainers, item->Type)->BodyParts) {
            const auto image = part.GetView<Image>();
            // Some items leave parts of their group without a picture, and those have no frame to
            // compare.
            if (!image->GetSprite()) continue;
            const Rect drawn = image->GetSprite()->LocalRect(), frame = image->GetRectTransform()->GetRect();
            // Sprite units are multiplied by 100 to match the card's. The distances of two
            // opposite corners are added, so both place and size must fit within 2 units in all.
            EXPECT_LT(glm::distance(drawn.Min() * 100.f, frame.Min()) + glm::distance(drawn.Max() * 100.f, frame.Max()),
                      2.f);
        }
    }
}

TEST_F(Outfits, TheRegistryKnowsWhoIsOnStageAndForgetsAllButTheTraveller) {
    int changes = 0;
    dolls->CharacterCountChanged += [&] { ++changes; };
    const auto doll = Show(1, {0, kFloor});
    EXPECT_EQ(dolls->CharacterCount(), 3);
    EXPECT_EQ(dolls->CountActiveCharacters(false), 2);
    EXPECT_EQ(dolls->GetActiveCharacter(0), doll);
    // Active dolls are numbered from 0. With one on stage, 1 and -1 are both out of range and give
    // an empty result.
    EXPECT_FALSE(dolls->GetActiveCharacter(1) || dolls->GetActiveCharacter(-1));
    dolls->RemoveCharacter(999);
    EXPECT_EQ(changes, 2);

    test::LogCapture log;
    // The object is destroyed without telling the registry, which must then give nothing for its
    // index and log it once.
    DestroyImmediate(doll->Owner());
    EXPECT_FALSE(dolls->GetCharacterByIndexInList(1));
    EXPECT_EQ(log.Count("Character with index 1 not found"), 1);

    dolls->SetTransitionCharacterId(4);
    // Dispose empties the list but keeps the id of the doll in transition, so she can be found
    // again in the next scene.
    dolls->Dispose();
    EXPECT_EQ(dolls->CharacterCount(), 0);
    EXPECT_EQ(dolls->GetTransitionCharacterId(), 4);
}
