// The aids that developers put on scene objects: none of them is part of a child's play.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/flow/features/developer/content_tools.h"
#include "game/interaction/widgets/svg_image_custom.h"
#include "game/missions/store/game_data_manager.h"
#include "game/salon/dressing/widgets/dressing_widgets.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

TEST(DeveloperTools, TheDebugButtonHidesAndThenPutsTheFamilyToSleepAndWakesThem) {
    const auto button = test::Spawn("{DevelopmentDebugButton: {}}");
    test::RunFrames();
    EXPECT_FALSE(button->IsActiveSelf());
    // The first call puts everybody to sleep, whatever the default was before, and each further
    // call flips the state. It is called directly because the button has already switched itself
    // off.
    for (const auto state : {CharacterMission::Sleep, CharacterMission::Default, CharacterMission::Sleep}) {
        button->GetComponent<DevelopmentDebugButton>()->ToggleCharacterState();
        EXPECT_EQ(GameDataManager::GetCharacterState(Enums::Characters::Grandma), state);
        EXPECT_EQ(GameDataManager::GetCharacterState(Enums::Characters::Tiblo), state);
    }
}

TEST(DeveloperTools, TheTutorialStepIsShownAsANumber) {
    // Spawns a fresh object for each reading, so the second one picks up the changed setting.
    // Without a stored "Tutorial" value the text is "0".
    const auto shown = [] {
        return test::Spawn("{Text: {}, PrefabShow: {_text: .}}")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(shown(), "0");
    Prefs::SetInt("Tutorial", 6);
    EXPECT_EQ(shown(), "6");
}

TEST(DeveloperTools, ItemsTakeTheGroupsAndPicturesOfAnotherList) {
    // Items are matched by their place in the list. The first pair carries the picture on the item
    // itself, the second on a child, because the two cases treat colour differently.
    const auto lists = test::Spawn(R"({children: [
        {name: From, children: [
            {UIItemDressing: {_group: Hat}, SVGImageCustom: {sprite: common/ui/star, color: '#FF0000'}},
            {UIItemDressing: {_group: Shoes}, children: [{SVGImageCustom: {sprite: common/ui/square, color: '#00FF00'}}]}]},
        {name: To, children: [
            {UIItemDressing: {}, SVGImageCustom: {}},
            {UIItemDressing: {}, children: [{SVGImageCustom: {}}]}]}],
        CopyContent: {_copyFrom: From, _copyTo: To}})");
    lists->GetComponent<CopyContent>()->Copy();
    const auto to = lists->Find("To");
    // GetComponentInChildren looks at the object itself before its children, so one helper serves
    // both layouts.
    const auto image = [&](int item) { return to->Child(item)->GetComponentInChildren<SVGImageCustom>(); };
    EXPECT_EQ(to->Child(0)->GetComponent<UIItemDressing>()->Group(), ClothGroup::Hat);
    EXPECT_EQ(to->Child(1)->GetComponent<UIItemDressing>()->Group(), ClothGroup::Shoes);
    EXPECT_EQ(image(0)->GetSprite(), lists->Find("From")->Child(0)->GetComponent<SVGImageCustom>()->GetSprite());
    EXPECT_EQ(image(0)->GetColor(), Color::White()) << "an item's own picture keeps its colour";
    EXPECT_EQ(image(1)->GetSprite(),
              lists->Find("From")->Child(1)->GetComponentInChildren<SVGImageCustom>()->GetSprite());
    // A picture on a child takes over the colour as well as the sprite.
    EXPECT_EQ(image(1)->GetColor(), Color::Hex(0x00FF00));
}

TEST(DeveloperTools, ASpriteIsPhotographedAtItsOwnSize) {
    // Lens is deliberately off to the side of Piece, at (-3, 2) against (4, 1), and its background
    // is black. A red pixel in the middle of the photo therefore proves that the camera was
    // brought to the sprite.
    const auto stage = test::Spawn(R"({children: [
        {name: Lens, at: [-3, 2, -10], Camera: {size: 5, background: '#000000'}},
        {name: Piece, at: [4, 1], SpriteRenderer: {sprite: common/ui/square, color: '#FF0000'}}],
        Test: {_renderCamera: Lens, _sprite: common/ui/square, _spriteTransform: Piece}})");
    // The leading :: is needed: inside a TEST body the plain name Test means the gtest base class.
    const auto tool = stage->GetComponent<::Test>();
    // The camera is fitted to the sprite before the picture is taken.
    tool->SetCameraSize();
    tool->CaptureScreenShot();
    const auto photo = Texture::Decode(*Files::Read(Folders::Data() / "Screenshots/1123.png"));
    ASSERT_TRUE(photo);
    const auto sprite = stage->Find("Piece")->GetComponent<SpriteRenderer>()->sprite;
    // The photo measures the sprite's size in world units times the default pixels per unit,
    // rounded to whole pixels.
    EXPECT_EQ(Vec2(photo->Width(), photo->Height()), glm::round(sprite->Size() * Sprite::kDefaultPixelsPerUnit));
    EXPECT_GT(photo->GetPixel(photo->Width() / 2, photo->Height() / 2).r, 0.9f);
}

}  // namespace
