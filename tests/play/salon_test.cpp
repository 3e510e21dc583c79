// The salon after the tutorial, by touch.

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "game/flow/tasks/task_service.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/camera/scene_borders.h"
#include "game/house/locks/paid_config.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/salon/hub/carried_props.h"
#include "game/salon/hub/saved_positions.h"
#include "game/salon/hub/scene_transition.h"
#include "game/salon/hub/surface_levels.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/play/steps/salon_steps.h"
#include "tests/support/earlier_run.h"

using namespace engine;

namespace {

// Acts out visits to the salon by touch: dolls are brought in and carried to doors, the sofa and
// props, and the outcome is read from positions, poses, scenes, sounds and saved data. Most tests
// open the salon with the tutorial marked done and the camera on the spot in question, then drag
// and wait for things to settle. Those about saving wrap a first session in EarlierRun and start
// the scene again to see what was kept. The last suite does without the dolls and checks the
// camera at several window shapes.
constexpr float kFloor = -3.9f;

class Salon : public test::SalonSteps {
protected:
    /// With the camera on something.
    void Open(const std::string& near) {
        TutorialKeys::MarkComplete();
        play.Start(kSalon);
        ScrollTo(near);
    }
    Vec2 Above(const std::string& path, Vec2 offset) {
        // The offset is in world units, and the point is worked out once, at the call: it does not
        // follow the object afterwards.
        return play.AtWorld(Vec2(play.Find(path)->Position()) + offset);
    }

    // The pause gives the thing time to fall and settle, so positions can be checked straight
    // after. A test that must act before that calls play.Drag itself.
    void Carry(const test::Target& thing, const test::Target& to) {
        play.Drag(thing, to);
        play.Wait(0.7f);
    }
    static float Height(Ref<Component> thing) { return thing->Owner()->Position().y; }
    static AnimatorParameters Pose(Doll doll) { return doll->CharacterAnimatorController()->Parameter(); }
};

TEST_F(Salon, ADollComesBackFromTheHairSalonWithHerNewLookAndAPrize) {
    test::EarlierRun([&] {
        Open("HairDoor");
        const int id = BringDoll("HairDoor")->RandomCharacter()->UniqID();
        ASSERT_EQ(SalonPositions::Read().size(), 1u);
        EXPECT_EQ(SalonPositions::Read()[0].X(), play.Find("HairDoor/Beside")->Position().x);
        play.UntilScene("HairSalon");
        ChooseHair(2, 2);
        DoHair();
        CollectPrize();
        const auto doll = play.Find<RandomCharacter>();
        EXPECT_EQ(doll->UniqID(), id);
        EXPECT_TRUE(Wears(test::Worn(doll), {ClothGroup::Hair, chosenStyle}));
        // Six seconds are enough for a door to take a doll in, so the scene would have changed by
        // now if her return counted as a new visit.
        play.Wait(6.f);
        EXPECT_EQ(play.Scene(), kSalon) << "she stands at the door, but has not asked to go in again";
        play.Tap("Hud/Home");
        play.UntilScene("Map");
    });
    Prefs::Reload();
    // Started without Open, which would scroll: the camera must find the door by itself.
    play.Start(kSalon);
    EXPECT_EQ(Purse().Coins(), 20);
    EXPECT_EQ(play.Find<DollyBeautySalon>()->Owner()->Position(), play.Find("HairDoor")->Position());
    EXPECT_NEAR(CameraX(), play.Find("HairDoor")->Position().x, 1.f);
}

TEST_F(Salon, APrizeWonSurvivesAKillWhileItsPanelIsOpenAndIsPaidOnce) {
    struct Game {
        const char* scene;
        std::function<void()> play;
    };
    const Game games[] = {{"HairSalon", [&] { ChooseHair(2, 2), DoHair(); }},
                          {"FaceCare", [&] { DoFace(); }},
                          {"NailSalonPrepare", [&] { PrepareHand(), PaintNails(); }},
                          {"Dressing", [&] { ChooseDress(); }}};
    const auto panelIsOpen = [&] {
        // Each call spends two seconds, so a panel that opens with a delay is still seen; a no
        // means none came in that time.
        play.Wait(2.f);
        return static_cast<bool>(FindFirst<WinPanel>());
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.scene);
        // Each game begins without saved files, so that a prize won or paid in the one before
        // cannot answer for this one.
        std::filesystem::remove_all(Folders::Data());
        // The first session is killed with the prize won but not collected, the second collects
        // it, the third must find nothing left. A prize saved only on collecting would fail the
        // second; one never struck off would fail the third.
        test::EarlierRun(
            [&] {
                TutorialKeys::MarkComplete();
                play.Start(game.scene);
                game.play();
                EXPECT_TRUE(panelIsOpen());
            },
            test::Ending::Kill);
        test::EarlierRun([&] {
            play.Start(kSalon);
            ASSERT_TRUE(panelIsOpen());
            const int coins = Purse().Coins(), prize = GetService<ITaskService>()->GetCurrentTask().value().Coins;
            CollectPrize();
            EXPECT_EQ(Purse().Coins(), coins + prize);
        });
        test::EarlierRun([&] {
            play.Start(kSalon);
            EXPECT_FALSE(panelIsOpen()) << "paid twice";
        });
    }
}

TEST_F(Salon, TheLockedDoorOpensOnlyOnceItIsBought) {
    Open("FaceDoor");
    const Doll doll = BringDoll("FaceDoor");
    // The locked door gets more time than an open one needs, so a doll still here means that the
    // lock held.
    play.Wait(5.f);
    ASSERT_EQ(play.Scene(), kSalon);
    Carry(doll, Above("FaceDoor", {3.5f, 2.f}));

    // The purse shows the price: 45 less 40 leaves 5, and the 20 won inside bring it to 25 at the
    // end.
    Purse().SetCoins(45);
    play.Tap("FaceDoor/Controls/Lock/ForCoins/Padlock");
    EXPECT_EQ(Purse().Coins(), 5);
    Carry(doll, "FaceDoor");
    play.Tap("FaceDoor/Controls/Go");
    play.UntilScene("FaceCare", 3.f);
    DoFace();
    CollectPrize();
    EXPECT_EQ(Purse().Coins(), 25);
}

TEST_F(Salon, ADoorWithoutALockEntryIsOpen) {
    const auto locks = Resources::Load<PaidScenes>("StaticData/PaidScenes");
    // The row has to go before the scene starts; holding the asset in a variable keeps the edited
    // copy loaded for the whole test.
    std::erase_if(locks->ScenePaids, [](const auto& row) { return row.TargetScene == Scenes::FaceCare; });
    Open("FaceDoor");
    BringDoll("FaceDoor");
    play.UntilScene("FaceCare");
}

TEST_F(Salon, ADoorWaitsForItsFirstDollOnly) {
    Open("DressDoor");
    // The later visitor is made first and left beside the door: the names follow the order of
    // arrival at the door, not of creation.
    const Doll second = BringDoll(Above("DressDoor", {-4.f, 3.f}));
    const Doll first = BringDoll("DressDoor");
    const int id = first->RandomCharacter()->UniqID();
    const auto ring = play.Find("DressDoor/Controls/Go/Ring")->GetComponent<Image>();

    // While a finger holds the doll, the ring must stand still: five seconds later it shows the
    // very same fill, neither full nor back at zero.
    play.Press(first);
    const float waited = ring->FillAmount();
    play.Wait(5.f);
    EXPECT_GT(waited, 0.f);
    EXPECT_EQ(ring->FillAmount(), waited);
    play.Release();

    play.Drag(second, Above("DressDoor", {-1.5f, 2.5f}));
    play.Tap(second);
    EXPECT_NEAR(second->Owner()->Position().x, first->Owner()->Position().x - 1.5f, 0.1f);
    play.UntilScene("Dressing", 4.5f);
    EXPECT_EQ(play.Find<RandomCharacter>()->UniqID(), id);
}

TEST_F(Salon, ADoorsButtonDoesNothingOnceItsDollHasLeft) {
    Open("DressDoor");
    const Doll doll = BringDoll("DressDoor");
    // The button's place is noted while the doll is still there. The quick drag then leaves the
    // button shrinking, and the check on its scale makes sure that the tap meets one still in
    // view.
    const Vec2 button = play.PointOf("DressDoor/Controls/Go");
    play.Drag(doll, Above("DressDoor", {-4.f, 2.f}), 0.08f);
    ASSERT_GT(play.Find("DressDoor/Controls/Go")->LocalScale().x, 0.2f);
    play.Tap(button);
    play.Wait(6.f);
    EXPECT_EQ(play.Scene(), kSalon);
}

TEST_F(Salon, CarriedOutOfADoorSheNeitherDropsNorHangsWhoeverHearsFirst) {
    Open("DressDoor");
    const Doll doll = BringDoll(Above("DressDoor", {-4.f, 3.f}));
    // The collider that was switched on first is told first.
    for (const auto& later : {doll->Owner(), play.Find("DressDoor")}) {
        // Off and on again puts this collider last, so the other one counts as switched on first.
        // One round makes the doll last, the other the door.
        for (const bool isOn : {false, true}) later->GetComponent<Collider>()->SetEnabled(isOn);
        Carry(doll, "DressDoor");
        play.Press(doll);
        play.MoveTo(Above("DressDoor", {-3.f, 6.f}));
        play.Wait(1.f);
        EXPECT_NEAR(Height(doll), kFloor + 4.f, 0.05f);
        play.Release();
        play.Wait(1.f);
        EXPECT_NEAR(Height(doll), kFloor, 0.01f);
    }
}

TEST_F(Salon, TheSofaSeatsTwoAndTheThirdDrops) {
    Open("Sofa");
    const Vec2 over = Above("Sofa", {0.f, 6.f});
    // All three fall from the same point, so the order of dropping alone decides who gets a seat.
    const Doll dolls[] = {BringDoll(over), BringDoll(over), BringDoll(over)};
    play.Wait(1.f);
    EXPECT_NE(dolls[0]->Owner()->Parent(), dolls[1]->Owner()->Parent());
    EXPECT_EQ(Pose(dolls[1]), AnimatorParameters::SitIdle);
    EXPECT_NEAR(Height(dolls[1]), -1.6f, 0.01f);
    EXPECT_NEAR(Height(dolls[2]), kFloor, 0.01f);
    EXPECT_EQ(SalonPositions::Read().at(0).Animation(), "SitIdle");

    Carry(play.AtWorld(Vec2(dolls[0]->Owner()->Position()) + Vec2(0.f, 3.f)), Above("Sofa", {-5.f, 2.f}));
    // Moving the first doll off replaces her record instead of adding one: there are still three,
    // and hers is now the last.
    const auto records = SalonPositions::Read();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.back().UniqID(), dolls[0]->RandomCharacter()->UniqID());
    EXPECT_EQ(records.back().Animation(), "Idle2");
}

TEST_F(Salon, ADollPutBackOnHerCardIsACardNextTimeAndTheMirrorMakesAnother) {
    Open("Reception");
    const Doll doll = BringDoll(play.AtShare(0.5f, 0.6f));
    play.Tap("OpenButton");
    play.Wait(0.7f);
    play.Drag(doll, "Drawer/List");
    EXPECT_FALSE(doll->Owner()->IsActiveSelf());

    play.Tap("Mirror");
    play.UntilScene("AvatarBuilder");
    play.Tap("Apply");
    play.UntilScene(kSalon);
    EXPECT_FALSE(FindFirst<DollyBeautySalon>());
    EXPECT_EQ(FindAll<CharacterCard>().size(), 4u);
}

TEST_F(Salon, ThePanelTakesADollBackOverAnotherCardEvenInHerFirstDrag) {
    Open("Reception");
    const Doll doll = BringDoll(play.AtShare(0.5f, 0.6f));
    play.Tap("OpenButton");
    play.Wait(0.7f);
    // Counted while she is out of the panel, so her own card is not among them: that is why the
    // end expects one more.
    const auto cards = FindAll<CharacterCard>();
    play.Drag(doll, cards.front());
    EXPECT_FALSE(FindFirst<DollyBeautySalon>());

    play.Wait(0.5f);
    const Vec2 place = play.PointOf(cards.front());
    // The finger stays down from the card out into the room and back again, so she returns within
    // the same drag that brought her out.
    play.Press(place);
    play.MoveTo(play.AtShare(0.5f, 0.6f));
    EXPECT_TRUE(FindFirst<DollyBeautySalon>());
    play.MoveTo(place);
    play.Release();
    play.Wait(0.5f);
    EXPECT_FALSE(FindFirst<DollyBeautySalon>());
    EXPECT_EQ(FindAll<CharacterCard>().size(), cards.size() + 1);
}

TEST_F(Salon, SheIsStillOnTheSofaAfterARestart) {
    test::EarlierRun([&] {
        Open("Sofa");
        BringDoll(Above("Sofa", {0.f, 6.f}));
    });
    Open("Sofa");
    const Doll doll = play.Find<DollyBeautySalon>();
    EXPECT_TRUE(doll->Owner()->IsChildOf(play.Find("Sofa")));
    // Sitting shortens the leg, so this tells a restored pose from a doll merely put at the right
    // height.
    EXPECT_LT(doll->Owner()->FindDeep("LegLeft")->LocalScale().y, 0.9f);
    EXPECT_NEAR(Height(doll), -1.6f, 0.01f);
    Carry(play.AtWorld(Vec2(doll->Owner()->Position()) + Vec2(0.f, 3.f)), Above("Sofa", {-5.f, 2.f}));
    EXPECT_NEAR(Height(doll), kFloor, 0.01f);
}

TEST_F(Salon, SheStaysSeatedWhileSheDrinks) {
    Open("Sofa");
    const Doll doll = BringDoll(Above("Sofa", {0.f, 6.f}));
    const auto leg = doll->Owner()->FindDeep("LegLeft");
    const float bent = leg->LocalScale().y;
    ASSERT_LT(bent, 0.9f);
    doll->DrinkWater();
    play.Wait(1.f);
    EXPECT_TRUE(doll->Owner()->FindDeep("Sip")->IsActiveSelf());
    EXPECT_NEAR(leg->LocalScale().y, bent, 0.01f);
    play.Wait(1.5f);
    EXPECT_EQ(Pose(doll), AnimatorParameters::SitIdle);
}

TEST_F(Salon, SheHoldsOneThingAndATapOnItLeavesTheRoomScrolling) {
    Open("Reception");
    const Doll doll = BringDoll(Above("Reception/Arrival", {0.f, 3.f}));
    const auto teddy = play.Find("Teddy"), cake = play.Find("Cupcake");
    Carry(teddy, doll);
    EXPECT_EQ(teddy->Parent(), doll->HandPosition());
    EXPECT_FALSE(doll->Owner()->FindDeep("Toy")->GetComponent<SpriteRenderer>()->sprite);
    Carry(cake, doll);
    EXPECT_NEAR(teddy->Position().y, kFloor, 0.5f);

    // The tap must neither take the cake from her hand nor keep hold of the touch, or the scroll
    // that follows would not move the camera.
    play.Tap(cake);
    EXPECT_EQ(cake->Parent(), doll->HandPosition());
    ScrollTo("Cooler");
    EXPECT_GT(CameraX(), 6.f);

    Carry("Lollipop", doll);
    EXPECT_TRUE(Wears(test::Worn(doll->RandomCharacter()), {ClothGroup::Accessories, 5}));
    EXPECT_EQ(doll->HandPosition()->ChildCount(), 0);
}

TEST_F(Salon, SheDrinksOneGlassAtATime) {
    Open("Desk");
    const Doll doll = BringDoll(Above("Reception/Arrival", {0.f, 3.f}));
    const auto pour = [&] {
        play.Tap(Above("Cooler", {0.f, 3.8f}));
        play.Tap(Above("Cooler", {0.f, 3.8f}));
        play.Wait(1.5f);
    };
    pour();
    Carry(play.Find<Glass>(), Above("Desk", {0.f, 3.f}));
    pour();
    const auto glasses = FindAll<Glass>();
    ASSERT_EQ(glasses.size(), 2u);

    // No settling time here: the second glass has to reach her while she is still busy with the
    // first.
    play.Drag(glasses[0], doll);
    Carry(glasses[1], doll);
    EXPECT_EQ(Pose(doll), AnimatorParameters::Drink);
    EXPECT_FALSE(glasses[0]->Owner()->IsActiveSelf());
    EXPECT_LE(Height(glasses[1]), kFloor);
    play.Wait(2.f);
    EXPECT_TRUE(doll->isInteractive());

    pour();
    play.Tap(glasses[0]);
    EXPECT_TRUE(glasses[0]->Owner()->IsActiveSelf()) << "a fresh glass knows nothing of who drank it last";
}

TEST_F(Salon, EveryPrintShowsTheCornerAndSticksToTheBoard) {
    Open("PhotoCamera");
    const auto shoot = [&] {
        play.Tap("PhotoCamera");
        play.Wait(2.2f);
        return FindAll<Photo>().back();
    };
    // The first print, of the empty corner, is the yardstick: one with a doll must differ from it,
    // and one taken after she has left must match it pixel by pixel.
    const auto empty = shoot()->PhotoSR()->sprite->GetTexture();
    EXPECT_EQ(Vec2i(empty->Width(), empty->Height()), Vec2i(200, 166));
    const Doll doll = BringDoll("Backdrop");
    const auto portrait = shoot()->PhotoSR()->sprite->GetTexture();
    EXPECT_FALSE(std::ranges::equal(empty->Pixels(), portrait->Pixels()));
    Carry(doll, Above("Sofa", {0.f, 3.f}));

    // The pool holds two, so this one is made on the spot.
    const auto late = shoot();
    EXPECT_TRUE(std::ranges::equal(empty->Pixels(), late->PhotoSR()->sprite->GetTexture()->Pixels()));
    EXPECT_EQ(Files::Read(Folders::Data() / "1.png"), empty->EncodePng());
    play.ForgetSounds();
    Carry(late, "PhotoBoard");
    EXPECT_EQ(play.TimesHeard("SFX_glue_photo"), 1);
    EXPECT_GT(Height(late), 1.f);
}

TEST_F(Salon, ADrawerKeepsWhatIsPutInIt) {
    Open("Desk");
    const auto cake = play.Find("Cupcake");
    const Vec2 inside = Above("LeftDrawer", {0.5f, 0.3f}), edge = Above("LeftDrawer", {-0.7f, -0.75f});
    // The edge tap opens and shuts the drawer in turn: open to take the cake, shut to hide it,
    // open to give it back, shut without it.
    play.Tap(edge);
    Carry(cake, inside);
    EXPECT_NEAR(cake->Position().y, play.Find("LeftDrawer/Right")->Position().y, 0.01f);

    play.Tap(edge);
    EXPECT_FALSE(cake->IsActiveInHierarchy());
    // A shut drawer takes nothing, so the teddy dropped at the same point falls to the floor.
    Carry("Teddy", inside);
    EXPECT_NEAR(play.Find("Teddy")->Position().y, kFloor, 0.01f);

    play.Tap(edge);
    Carry(cake, Above("Desk", {0.f, 3.4f}));
    play.Tap(edge);
    EXPECT_TRUE(cake->IsActiveInHierarchy());
}

TEST_F(Salon, PropsAnswerTaps) {
    Open("Desk");
    for (const char* prop : {"Laptop", "Laptop", "Phone"}) play.Tap(prop);
    for (const char* sound : {"SFX_laptop_close", "SFX_laptop_open", "SFX_phone_bell"})
        EXPECT_EQ(play.TimesHeard(sound), 1) << sound;

    ScrollTo("TV");
    // Kitten at both ends shows that the taps go round in a circle.
    for (const std::string shown : {"Kitten", "Rainbow", "Fish", "", "Kitten"}) {
        play.Tap("TV");
        for (const auto& picture : play.Find("TV")->Children())
            EXPECT_EQ(picture->IsActiveSelf(), picture->Name() == shown);
    }
    // The second tap comes while the first watering is under way and must not start another, hence
    // one sound.
    play.Tap("Flower");
    play.Tap("Flower");
    play.Wait(2.5f);
    EXPECT_NEAR(play.Find("Flower/Plant")->LocalScale().x, 1.f, 0.01f);
    EXPECT_EQ(play.TimesHeard("SFX_water_in_flower"), 1);

    ScrollTo("Backdrop");
    const auto light = play.Find("Lounge/Lamp")->Find("Light");
    play.Tap("Lounge/Lamp");
    const Color first = light->GetComponent<SpriteRenderer>()->color;
    // With the tap above, that makes five: the fourth turns the lamp off and the fifth is back at
    // the first color.
    for (const bool isLit : {true, true, false, true}) {
        play.Tap("Lounge/Lamp");
        EXPECT_EQ(light->IsActiveSelf(), isLit);
    }
    EXPECT_EQ(light->GetComponent<SpriteRenderer>()->color, first);
}

TEST_F(Salon, EveryPropStartsOnALevel) {
    Open("Reception");
    for (const auto& prop : FindAll<BeautySalonDragitem>()) {
        EXPECT_NEAR(PlaygroundLevelContainer::GetNearestYLevelForItem(prop->Owner()->Position()), Height(prop), 0.01f)
            << prop->DebugName();
    }
}

TEST_F(Salon, NothingIsLostPastTheEndOfTheRoom) {
    Open("FaceDoor");
    const Doll doll = BringDoll(Above("FaceDoor", {3.f, 3.f}));
    for (const auto& thing : {play.Find("CreamJar"), doll->Owner()}) {
        play.Drag(thing, play.AtShare(0.995f, 0.6f), 0.05f);
        play.Wait(1.f);
        EXPECT_LE(thing->Position().x, SceneBordersContainer::maxX() + 1.f);
        EXPECT_NEAR(thing->Position().y, kFloor, 0.01f);
    }
}

TEST_F(Salon, APressWhileTheRoomScrollsBelongsToTheRoom) {
    Open("Reception");
    const auto teddy = play.Find("Teddy");
    const Vec3 place = teddy->Position();
    play.Drag(play.AtShare(0.6f, 0.01f), play.AtShare(0.4f, 0.01f), 0.05f);
    // If the room had already come to rest the test would prove nothing, so this is asserted
    // before the teddy is touched.
    ASSERT_TRUE(Zelvaro::Map::CameraController::IsMoving());
    Carry(teddy, play.AtShare(0.5f, 0.3f));
    EXPECT_EQ(teddy->Position(), place);
}

/// A window of a shape, and whether it is narrower than 16:9.
struct Shape {
    int width, height;
    // 1280x720 is exactly 16:9 and does not count as narrow; 1024x768 does, at 1.33 against 1.78.
    bool narrow;
};

class SalonReception : public testing::TestWithParam<Shape> {};

/// From 16:9 wider the reception is seen from where the scene says; a narrower view goes left to keep the mirror whole.
TEST_P(SalonReception, IsSeenFromWhereTheSceneSaysAndANarrowViewKeepsTheMirror) {
    test::PlayDriver play({.width = GetParam().width, .height = GetParam().height});
    TutorialKeys::MarkComplete();
    play.Start("BeautySalonRework");
    play.Wait(3.f);
    const auto camera = Camera::Main();
    const float opening = camera->Owner()->Position().x;
    EXPECT_EQ(play.ControlsOutOfShape(), "");

    // The camera is sent away first, so that coming back to the opening place is the work of
    // SetToReception.
    camera->Owner()->SetPositionXY({20.f, camera->Owner()->Position().y});
    play.Find<CameraPositionSaver>()->SetToReception();
    const float reception = camera->Owner()->Position().x;
    EXPECT_FLOAT_EQ(reception, opening);
    if (GetParam().narrow) {
        // The view's left edge is its center less half its width: a view 14 wide would have to
        // stand at -2 to reach -9.
        EXPECT_FLOAT_EQ(reception - camera->WorldRect().width / 2.f, -9.f) << "the reception's left end";
    } else {
        EXPECT_EQ(reception, 0.f);
    }
    play.Wait(1.f);
    EXPECT_EQ(camera->Owner()->Position().x, reception) << "and there it stays";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SalonReception,
                         testing::Values(Shape{1280, 720, false}, Shape{1680, 720, false}, Shape{1024, 768, true}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
