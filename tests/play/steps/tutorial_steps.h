#pragma once

#include "engine/storage/prefs.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/interaction/hints/hint_hand.h"
#include "tests/play/steps/salon_steps.h"
#include "tests/play/steps/shopper.h"
#include "tests/play/steps/town_steps.h"

namespace test {

/// The first-run tutorial, played by touch as the hints and voices ask.
class TutorialSteps : public SalonSteps {
protected:
    static int StoredStep() { return engine::Prefs::GetInt(TutorialKeys::kStep, -1); }

    /// Waits for the hint hand, and says where it points.
    engine::Vec2 Hint() {
        play.Await("the hand", [] { return static_cast<bool>(engine::FindFirst<Zelvaro::Finger>()); });
        return play.AtWorld(play.Find<Zelvaro::Finger>()->Owner()->Position());
    }

    /// Starts the game and presses Play.
    void Launch() {
        engine::Prefs::Reload();
        play.Start();
        play.Tap("Play");
        UntilOutOf("MainMenu");
    }

    /// Goes on from wherever the child is, until she comes into `scene` with `step` stored.
    void PlayUntil(const std::string& scene, int step) {
        for (int visits = 0; play.Scene() != scene || StoredStep() != step; ++visits) {
            if (visits == kMostVisits) throw PlayFailure("the tutorial goes round in circles, through " + play.Scene());
            PlayScene();
        }
    }

    void PlayToTheEnd() { PlayUntil("Map", TutorialKeys::kFinishedStep); }

    /// Does what is asked in the scene that has just opened, until the next one is up.
    void PlayScene() {
        const std::string scene = play.Scene();
        if (scene == "Map") return FollowTour();
        if (scene == kSalon) return PlaySalon();
        if (scene == "CharacterSelect") return ChooseLook();
        if (scene == "HairSalon") return DoFirstHairstyle();
        if (scene == "Dressing") return static_cast<void>(ChooseDress());
        if (scene == "Supermarket") return DoShopping();
        if (scene == "NailSalonPrepare") return PrepareHand();
        if (scene == "Paint") return PaintNails();
        if (scene == "HouseTutorial") return FurnishRoom();
        throw PlayFailure("the tutorial has strayed into " + scene);
    }

    void AskForDoll() {
        play.Tap(Hint());
        Go(play, Hint(), "CharacterSelect");
    }

    void ChooseLook() {
        play.Tap(Hint());
        Go(play, Hint(), kSalon);
    }

    void MakeDoll() {
        AskForDoll();
        ChooseLook();
    }

    void BringDollIn() { play.Drag(Hint(), play.AtShare(0.5f, 0.7f)); }

    /// By the arrow to the door's room, and into its zone until the game opens.
    void TakeDollTo(const std::string& door, const std::string& scene) {
        play.UntilReachable("Onward/Arrow");
        play.Tap("Onward/Arrow");
        Hint();
        play.Drag(play.Find<DollyBeautySalon>(), door);
        play.UntilScene(scene);
    }

    void LeaveByFrontDoor() {
        play.UntilReachable("GoOut");
        play.Tap("GoOut");
        play.UntilScene("Map");
    }

private:
    static constexpr int kMostVisits = 20;

    void FollowTour() {
        play.Tap(Hint());
        // Sooner than the tour would go in by itself.
        play.Await(
            "the way in", [&] { return play.IsCovered(); }, 3.f);
        UntilOutOf("Map");
    }

    void UntilOutOf(const std::string& scene) {
        play.Await("the scene after " + scene, [&] { return play.Scene() != scene && !play.IsCovered(); });
    }

    void PlaySalon() {
        if (engine::FindFirst<WinPanel>()) CollectPrize();
        if (StoredStep() == 1) BringDollIn();
        switch (StoredStep()) {
            case -1:
            case 0:
                return AskForDoll();
            case 2:
                return TakeDollTo("HairDoor", "HairSalon");
            case 4:
                return TakeDollTo("DressDoor", "Dressing");
            case 9:
                return TakeDollTo("NailDoor", "NailSalonPrepare");
            default:
                return LeaveByFrontDoor();
        }
    }

    void DoFirstHairstyle() {
        Hint();
        ChooseHair(0, -1);
        DoHair();
    }

    void DoShopping() {
        Shopper child(play);
        child.FollowTutorial({Goods::green_apple, Goods::banana, Goods::carrots, Goods::watermelon});
        play.Tap("CheckoutButton");
        child.Pay();
        play.UntilScene(kSalon);
    }

    /// The hand taps a tab and then pulls from its only icon: for the bed, the wallpaper, the rug and the wash stand.
    void FurnishRoom() {
        for (int piece = 0; piece < 4; ++piece) {
            play.Tap(Hint());
            play.Wait(0.5f);
            Hint();
            const engine::Vec2 icon = play.PointOf(play.Find<InteriorPanelElement>());
            play.Drag(icon, engine::Vec2(play.AtShare(0.4f, 0.f).x, icon.y));
        }
        play.UntilScene("Map");
    }
};

}  // namespace test
