// The attractions park, by touch: tickets on its map, and every ride from the play button to the way back.

#include <gtest/gtest.h>

#include "core/audio/audio_stream_container.h"
#include "core/runtime/buffer_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/family/wish_cloud.h"
#include "game/interaction/hints/simple_hints.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/missions/attractions/attraction_mission_controller.h"
#include "game/missions/attractions/rides/train_controller.h"
#include "game/missions/attractions/rides/train_part.h"
#include "game/missions/family/family_members.h"
#include "game/missions/store/game_data_manager.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

constexpr const char* kMap = "TibloAttractionsMap";
constexpr const char* kRides = "TibloAttractions";

class Park : public testing::Test {
protected:
    // Starts the map only if it is not already the scene, so a second ride in one test goes on in
    // the same session and meets whatever the first one left behind. The tap on the booth brings
    // the ticket that the choice of a ride costs.
    void GoTo(const std::string& ride) {
        if (play.Scene() != kMap) play.Start(kMap);
        play.Tap("Booth");
        play.Tap("Park/" + ride);
        play.UntilScene(kRides);
    }
    // The play button can be reached only once the greeting is over, hence the wait before the
    // tap. Times in the tests count from 1.1 s after that tap.
    void Ride(const std::string& ride) {
        GoTo(ride);
        play.UntilReachable("Play" + ride);
        play.Tap("Play" + ride);
        play.Wait(1.1f);
    }
    // For the rides that offer the finish button. The slide goes back to the map by itself, so a
    // test of it waits for the map instead.
    void Finish() {
        play.UntilReachable("Hud/Finish");
        play.Tap("Hud/Finish");
        play.UntilScene(kMap);
    }
    // Asked anew at each call, because every visit has its own character; it needs the rides scene
    // to be loaded.
    static Ref<SceneObject> Girl() { return AttractionMissionController::Instance()->AttractionCharacter()->Owner(); }
    static bool IsMusicMuted() { return AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted(); }
    /// The most that `measure` reads over so many seconds.
    float Peak(float seconds, const std::function<float()>& measure) {
        // The reading before the run counts too. The condition returns false each time, so the run
        // lasts its full time and serves only to sample.
        float peak = measure();
        play.RunUntil(
            [&] {
                peak = std::max(peak, measure());
                return false;
            },
            seconds);
        return peak;
    }

    test::PlayDriver play;
};

// The parameter is a ride's name, from which the paths are built: "Swing" gives Park/Swing on the
// map, PlaySwing for the button and Swing for the ride itself.
class EveryRide : public Park, public testing::WithParamInterface<std::string> {};

}  // namespace

TEST_F(Park, WithoutATicketSheWishesForOneAndTheBoothGivesIt) {
    play.Start(kMap);
    play.Tap("Park/Swing");
    play.Await(
        "her wish", [] { return WishCloud::instance->IsActive(); }, 1.f);
    // The wish goes away by itself, and the refused tap has neither changed the scene nor touched
    // the count of tickets.
    play.Wait(4.f);
    EXPECT_FALSE(WishCloud::instance->IsActive());
    EXPECT_EQ(play.Scene(), kMap);
    EXPECT_EQ(GameDataManager::Tickets(), 0);

    play.Tap("Booth");
    play.Tap("Booth");
    EXPECT_TRUE(play.Heard("park_ticket"));
    EXPECT_EQ(play.Find("Tickets/Count")->GetComponent<Text>()->GetText(), "2");
    // Two tickets are held and two rides tapped at once. Only the first tap may count, which
    // leaves 2 - 1 = 1 ticket and offers the swing's button but not the slide's.
    play.Tap("Park/Swing");
    play.Tap("Park/Slide");
    play.UntilScene(kRides);
    EXPECT_EQ(GameDataManager::Tickets(), 1) << "the second tap came after the choice";
    EXPECT_FALSE(play.Exists("PlaySwing")) << "the greeting is still being spoken";
    play.UntilReachable("PlaySwing");
    EXPECT_FALSE(play.CanReach("PlaySlide"));

    play.Tap("Hud/Home");
    play.UntilScene(kMap);
    play.Tap("Hud/Home");
    play.UntilScene("Map");
}

// Not a test of the fixture, whose driver would already exist while the earlier run makes its own.
// The second run never taps the booth, so it reaches the rides only on the ticket kept from the
// first.
TEST(ParkTickets, LastUntilTheNextRun) {
    test::EarlierRun([] {
        test::PlayDriver play;
        play.Start(kMap);
        play.Tap("Booth");
    });
    test::PlayDriver play;
    play.Start(kMap);
    play.Tap("Park/Train");
    play.UntilScene(kRides);
}

TEST_F(Park, LeavingWhileSheNodsDoesNotPullTheChildBackIn) {
    play.Start(kMap);
    play.Tap("Booth");
    play.Tap("Park/Train");
    // Soon enough after the choice that the rides have not been entered yet. The 5 s after Home
    // then give a scene change still pending the time to show itself.
    play.Wait(0.6f);
    play.Tap("Hud/Home");
    play.Wait(5.f);
    EXPECT_EQ(play.Scene(), "Map");
}

TEST_F(Park, TheTwinRidesWhenSheWasChosen) {
    // Set before the ride is chosen, as the rides scene takes its character from this variable.
    BufferManager::SetVar(ParkVisit::kCharacter, Enums::Characters::Lupsi);
    Ride("Swing");
    EXPECT_TRUE(Girl()->GetComponent<Characters::Lupsi>());
}

// The second visit starts from the map the first one returned to, without a restart, so anything
// left over from the first would spoil it.
TEST_P(EveryRide, IsTakenTwiceAndLeavesNothingRunning) {
    const std::string ride = GetParam();
    for (int visit = 0; visit < 2; ++visit) {
        Ride(ride);
        EXPECT_TRUE(Girl()->IsChildOf(play.Find(ride)));
        if (ride == "Slide") {
            play.UntilScene(kMap);
        } else {
            // With the 1.1 s in Ride this makes 9.6 s of riding, and the finish button must still
            // be absent.
            play.Wait(8.5f);
            EXPECT_FALSE(play.Exists("Hud/Finish"));
            Finish();
        }
        EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX)->IsSoundPlayingAny());
        EXPECT_FALSE(HelperTutorial::IsActive);
        EXPECT_FALSE(IsMusicMuted());
    }
}

INSTANTIATE_TEST_SUITE_P(Park, EveryRide,
                         testing::Values("Train", "Swing", "Carousel", "Slide", "BallsPool", "Trampline"),
                         [](const auto& ride) { return ride.param; });

TEST_F(Park, TheTrainGoesRoundBehindTheSceneryAndHurriesWhenTapped) {
    Ride("Train");
    const auto wagon = play.Find("Train/Wagon");
    // Units per second along x, measured over a fifth of a second: a move of 0.3 gives 0.3 * 5 =
    // 1.5. The sign is kept, so a wagon going left would fail the checks.
    const auto pace = [&] {
        const float from = wagon->Position().x;
        play.Wait(0.2f);
        return (wagon->Position().x - from) * 5.f;
    };
    EXPECT_NEAR(pace(), 1.5f, 0.15f);

    play.Await("the far track", [&] { return wagon->LocalScale().x == 0.75f; });
    // Max asks for the highest order among the wagon's layers, so a result of -32 means that no
    // part of it stands out before the scenery.
    EXPECT_EQ(LayerController::GetOrderInLayer(wagon, LayerController::LayerDirection::Max), -32);
    EXPECT_GT(Peak(8.f, [&] { return wagon->Position().y; }), play.Find("RightEnd")->Position().y + 0.5f)
        << "the bridge";
    play.Await("the near track", [&] { return wagon->LocalScale().x == 1.f; });
    EXPECT_EQ(LayerController::GetOrderInLayer(wagon), 2);

    play.Wait(1.f);
    const auto engine = play.Find("Train/Engine")->GetComponent<TrainInteractAction>();
    play.Tap(engine);
    play.Wait(2.7f);
    EXPECT_TRUE(play.Exists("Engine/Body/Steam"));
    EXPECT_NEAR(pace(), 3.5f, 0.35f);
    // The wagon is tapped about 2.9 s after the engine (2.7 s and the 0.2 s of pace), so it must
    // still be active when the engine has calmed down: each part keeps its own time.
    play.Tap(wagon);
    play.Await(
        "the engine to calm down", [&] { return !engine->IsActive; }, 4.5f);
    EXPECT_TRUE(wagon->GetComponent<TrainInteractAction>()->IsActive);
}

TEST_F(Park, TheSwingGoesHighButNeverOverTheTop) {
    Ride("Swing");
    const auto boat = play.Find("Boat");
    EXPECT_GT(boat->LocalPosition().x, 0.f);
    // DeltaAngle makes the angle signed, so 350 degrees counts as -10 and cannot pass for the
    // peak. The highest swing in 30 s has to lie between 20 and 32 degrees.
    EXPECT_NEAR(Peak(30.f, [&] { return DeltaAngle(0.f, boat->EulerAngles().z); }), 26.f, 6.f);
    // A product below zero means opposite signs: she leans against the tilt of the boat.
    EXPECT_LT(DeltaAngle(0.f, boat->EulerAngles().z) * DeltaAngle(0.f, Girl()->LocalEulerAngles().z), 0.f);
}

TEST_F(Park, TheCarouselSortsItsHorsesAndLeavesMutedMusicMuted) {
    Ride("Carousel");
    EXPECT_TRUE(IsMusicMuted());
    const auto horse = play.Find("Horse2");
    // Twice round, so that the order is seen to change back as well as forth.
    for (int turn = 0; turn < 2; ++turn) {
        play.Await("her horse in front", [&] { return horse->LocalPosition().y < -0.55f; });
        EXPECT_EQ(LayerController::GetOrderInLayer(horse), 20);
        play.Await("her horse behind", [&] { return horse->LocalPosition().y > 0.55f; });
        EXPECT_EQ(LayerController::GetOrderInLayer(horse, LayerController::LayerDirection::Max), 0);
    }
    Finish();

    // Now the music is off before the ride begins. The ride mutes it for its own time, and its end
    // must not turn on what was off already.
    AudioController::EnableMusic(false);
    Ride("Carousel");
    Finish();
    EXPECT_TRUE(IsMusicMuted());
}

TEST_F(Park, TheSlideIsUnloadedOnce) {
    Ride("Slide");
    int ends = 0;
    const auto step = AttractionMissionController::Instance();
    // Counts the endings. The slide ends by itself at the bottom, and the call below asks for the
    // same once more; both together may raise the event only once.
    step->OnMissionEnd += [&](Ref<MissionBase>) { ++ends; };
    play.Await("the bottom",
               [&] { return glm::distance(Girl()->Position(), play.Find("Elephant/End")->Position()) < 0.001f; });
    step->UnloadAttraction();
    play.UntilScene(kMap);
    EXPECT_EQ(ends, 1);
}

TEST_F(Park, InThePoolSheJumpsTowardsEachTapAndSoonLands) {
    Ride("BallsPool");
    play.Wait(1.5f);
    const float middle = play.Find("Basin")->Position().x;
    for (int jump = 1; jump <= 12; ++jump) {
        // The sides run left, right, right, left, left, right, right and so on, so she jumps both
        // after a turn and twice the same way.
        const float side = jump % 4 < 2 ? -1.f : 1.f;
        const Vec2 from = Girl()->Position();
        const Vec2 finger = play.AtWorld({middle + side * 5.6f, 0.f});
        play.Tap(finger);
        play.Wait(0.1f);
        play.Tap(finger);
        // The second tap falls 0.1 s into the jump. Had it started another, the count would be
        // ahead of the number of the round.
        EXPECT_EQ(play.TimesHeard("Rustle_plastic_1"), jump) << "not again in the air";
        EXPECT_GT(Girl()->Position().y, from.y + 0.5f);
        // Multiplied by the side, a move towards the finger is positive whether it goes left or
        // right.
        EXPECT_GT((Girl()->Position().x - from.x) * side, 0.f);
        EXPECT_EQ(Girl()->GetComponent<Character>()->Direction(), -side);
        play.Wait(1.4f);
        // Fatal, because the next round makes sense only if she has landed.
        ASSERT_EQ(play.TimesHeard("Rustle_plastic_2"), jump);
    }
    EXPECT_FALSE(HelperTutorial::IsActive);
}

TEST_F(Park, APoolThatIsSwitchedOffNoLongerHearsTaps) {
    Ride("BallsPool");
    play.Wait(1.5f);
    play.Find("BallsPool")->GetComponent<AttractionBase>()->SetEnabled(false);
    play.Tap("TapArea");
    EXPECT_FALSE(play.Heard("Rustle_plastic_1"));
    Finish();

    Ride("BallsPool");
    play.Wait(1.5f);
    play.Tap("TapArea");
    // Exactly one: the new pool hears the tap, and nothing from the switched-off pool of the first
    // visit answers along with it.
    EXPECT_EQ(play.TimesHeard("Rustle_plastic_1"), 1);
}

TEST_F(Park, TheTrampolineThrowsHerByThePullWithinItsLimits) {
    Ride("Trampline");
    EXPECT_FALSE(play.Heard("Jump_Trampline_1"));
    const auto body = Girl()->GetComponent<Rigidbody>();
    // A pull of 0.1 is raised to the least force of 0.75, 1.2 is taken as it is, and 3 is cut to
    // the most, 1.6. The speed is force * 35 / mass, so the middle pull gives 42 / mass.
    for (const auto& [pull, force] : {std::pair{0.1f, 0.75f}, {1.2f, 1.2f}, {3.f, 1.6f}}) {
        // The sounds are counted afresh for each throw, so the count below stays at one.
        play.ForgetSounds();
        // Worked out once before the press, so the length of the pull does not depend on how she
        // moves under the finger.
        const Vec2 waist = Vec2(Girl()->Position()) + Vec2(0.f, 1.5f);
        play.Press(play.AtWorld(waist));
        play.MoveTo(play.AtWorld(waist - Vec2(0.f, pull)));
        play.Release();
        EXPECT_NEAR(body->Velocity().y, force * 35.f / body->mass, 0.7f);

        play.Wait(0.25f);
        EXPECT_EQ(play.TimesHeard("Jump_Trampline_1"), 1);
        play.Press(Girl());
        EXPECT_FALSE(body->IsKinematic()) << "she cannot be caught in the air";
        play.Release();
        // Time to come down and rest, since the next pull is measured from where she stands.
        play.Wait(6.f);
    }
}

TEST_F(Park, FourTapsOnTheFountainShooItsOneBird) {
    play.Start(kMap);
    const auto fountain = play.Find("Fountain")->GetComponent<FunTouchItem>();
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_TRUE(fountain->clickAllowed);
        play.Tap(fountain);
    }
    // The fourth tap closes the fountain while the bird leaves. Once it is gone, a further tap is
    // harmless and the fountain stays open.
    EXPECT_FALSE(fountain->clickAllowed);
    play.Wait(2.5f);
    EXPECT_FALSE(play.Exists("Fountain/Bird"));
    play.Tap(fountain);
    EXPECT_TRUE(fountain->clickAllowed);

    EXPECT_GT(play.Find("FerrisWheel/Wheel")->EulerAngles().z, 15.f);
    // The cabins stay upright although the wheel that carries them has turned by more than 15
    // degrees.
    EXPECT_NEAR(DeltaAngle(0.f, play.Find("Cabin3")->EulerAngles().z), 0.f, 0.01f);
}

TEST_F(Park, AFakeTrainRunsSilentlyWithoutARiderUntilItIsReset) {
    // Built apart from the park, from two points and one car, so nothing but the controller and
    // its part can move the car.
    const auto train = test::Spawn(R"(
        TrainController: {m_fakeProccess: true, m_trainParts: [Car]}
        children:
          - {name: Left, at: [-1, 0]}
          - {name: Right, at: [1, 2]}
          - name: Car
            from: Park/Pieces/TrainCar
            TrainPart: {m_trainPath: [Left, Right], m_leftEndPoint: Left, m_rightEndPoint: Right, m_mainBody: Body, m_trainController: ..}
    )");
    play.Wait(1.f);
    // Exactly the height of Right, the end of the path, reached within the first second.
    EXPECT_EQ(train->Find("Car")->Position().y, 2.f);
    EXPECT_FALSE(play.Heard("train_loop"));

    train->GetComponent<TrainController>()->Deactivate();
    play.Wait(1.f);
    // Deactivate puts the car back at its starting place and size, not merely to a halt.
    EXPECT_EQ(train->Find("Car")->Position(), Vec3(0.f));
    EXPECT_EQ(train->Find("Car")->LocalScale(), Vec3(1.f));
}
