/*
 * Plays the first run by touch, from the Play button to the map with the shopping list, and then
 * the nail salon after the supermarket. Most steps end by waiting for a scene, which is where the
 * next one starts, so their order cannot be changed freely. The hint hand supplies many of the
 * points to touch, read afresh for each gesture; doors, tools and buttons are found by name.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/coins/win_panel.h"
#include "game/house/map/house_button.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/salon/hub/dolly_beauty_salon.h"
#include "game/salon/nails/hand.h"
#include "tests/play/care_steps.h"

namespace test {

/// The first-run tutorial, played by touch, a step to a method. Each begins where the one before it ends.
class TutorialSteps : public CareSteps {
protected:
    static constexpr const char* kSalon = "BeautySalonRework";

    // The fallback of -1 tells a run with nothing stored from one at step 0.
    static int StoredStep() { return engine::Prefs::GetInt(TutorialKeys::kStep, -1); }

    /// Waits for the hint hand, and says where it points.
    engine::Vec2 Hint() {
        // It is enough that the hand exists. The point is where it stands in that frame, so a
        // moving hand gives another point on the next call.
        play.Await("the hand", [] { return static_cast<bool>(engine::FindFirst<Zelvaro::Finger>()); });
        return play.AtWorld(play.Find<Zelvaro::Finger>()->Owner()->Position());
    }

    /// On the map, once its tour has come to the place.
    void GoTo(const std::string& place, const std::string& scene) {
        const auto button = play.Find("Places/" + place)->GetComponent<HouseButton>();
        // The button is there while the tour still runs, but a tap counts only once it is
        // interactive.
        play.Await("the end of the tour", [&] { return button->isInteractive(); });
        play.Tap(button);
        play.UntilScene(scene);
    }

    void StartFirstRun() {
        play.Start();
        play.Tap("Play");
        play.UntilScene("Map");
        GoTo("Salon", kSalon);
    }

    // Two taps in the salon lead to the character scene and two more there lead back. Each tap
    // asks for the hand again, because it may have moved on after the last one.
    void MakeDoll() {
        play.Tap(Hint());
        play.Tap(Hint());
        play.UntilScene("CharacterSelect");
        play.Tap(Hint());
        play.Tap(Hint());
        play.UntilScene(kSalon);
    }

    void BringDollIn() { play.Drag(Hint(), play.AtShare(0.5f, 0.7f)); }

    /// By the arrow to the door's room, and into its zone until the game opens.
    void TakeDollTo(const std::string& door, const std::string& scene) {
        play.UntilReachable("Onward/Arrow");
        play.Tap("Onward/Arrow");
        // The point is not used; the call holds the drag back until the hand is there.
        Hint();
        play.Drag(play.Find<DollyBeautySalon>(), door);
        play.UntilScene(scene);
    }

    void CollectPrize() {
        play.Wait(2.f);
        play.Tap(play.Find<WinPanel>()->CloseButton);
    }

    void VisitHairSalon() {
        TakeDollTo("HairDoor", "HairSalon");
        // The scene being up is not enough: the hair is chosen only after the hint has appeared.
        play.Await("the hand", [&] { return play.Exists("Hint"); });
        ChooseHair(0, -1);
        DoHair();
    }

    void VisitDressingRoom() {
        TakeDollTo("DressDoor", "Dressing");
        // This is the third active button; with fewer than three, at() throws and the test fails
        // here.
        play.Tap(play.Find<DressingPanel>()->ActiveButtons().at(2));
        play.Tap("Apply");
        play.UntilScene(kSalon);
    }

    void LeaveByFrontDoor() {
        play.UntilReachable("GoOut");
        play.Tap("GoOut");
        play.UntilScene("Map");
    }

    /// From an empty data folder to the map, with the shopping list in hand.
    void PlayUpToShopping() {
        // A prize panel follows both the hair salon and the dressing room, and is closed before
        // the doll is taken any further.
        StartFirstRun();
        MakeDoll();
        BringDollIn();
        VisitHairSalon();
        CollectPrize();
        VisitDressingRoom();
        CollectPrize();
        LeaveByFrontDoor();
    }

    /// After the supermarket.
    void VisitNailSalon() {
        TakeDollTo("NailDoor", "NailSalonPrepare");
        PrepareHand();
        PaintNails();
    }

    // Goes over the hand in three rounds: cream, then file and clippers for each nail, then a rub
    // that leads to the painting scene.
    void PrepareHand() {
        Use("Tube", "Hand/Cream");
        const auto nails = engine::FindAll<NailPrepare>();
        for (const auto& nail : nails) {
            // The nails are filed in the order FindAll gives them, and each must show its arrow
            // before it is touched. Waiting for the scratches to go keeps the file from leaving a
            // nail half done.
            play.Await("the next nail", [&] { return nail->Owner()->Find("Arrow")->IsActiveSelf(); });
            Use("File", nail);
            play.Await("a smooth nail", [&] { return !nail->Owner()->Find("Scratches")->IsActiveSelf(); });
        }
        for (const auto& nail : nails) {
            Use("Clippers", nail);
            play.Await("a trimmed nail", [&] { return nail->IsTrimmed(); });
        }
        play.Await("the hand's hint", [&] { return play.Exists("Hint"); });
        play.Rub("Hand/Cream", 1.2f);
        play.UntilScene("Paint");
    }

    void PaintNails() {
        play.UntilReachable("Mechanics/Polish");
        // One stroke, 4 units across the middle of the world, is all the painting done by hand;
        // ApplyToAll follows among the buttons.
        play.Drag(play.AtWorld({-2.f, 0.f}), play.AtWorld({2.f, 0.f}));
        for (const char* button : {"BackToHand", "ApplyToAll/Ok", "Finish"}) {
            play.UntilReachable(button);
            play.Wait(1.f);
            play.Tap(button);
        }
        play.UntilScene(kSalon);
    }

private:
    // Release comes last, so the tool is let go only once it has reached the place.
    void Use(const std::string& tool, const Target& place) {
        Take(tool);
        play.MoveTo(place);
        play.Release();
    }
};

}  // namespace test
