/*
 * Plays the salon's hair, face, nail and dress games by touch, for tests that derive from the
 * fixture here. A step takes a tool once it can be reached, uses it, and waits for the stage or
 * sign that should follow, so steps must come in the game's own order and with its scene already
 * open. Hair and face can also be played up to just before their last stage. Hair, face, polish
 * and dress end back in the salon, while preparing the hand leads on to the painting.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/stages/scene_controller.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"
#include "game/salon/face/face_parts.h"
#include "game/salon/hair/hair_props.h"
#include "game/salon/hair/styling_stages.h"
#include "game/salon/nails/hand.h"
#include "tests/support/play_driver.h"

namespace test {

/// How the games behind the salon's doors are played by touch.
class CareSteps : public testing::Test {
protected:
    static constexpr const char* kSalon = "BeautySalonRework";

    // The tool is still held when this returns, so the caller has to move it and let go.
    void Take(const std::string& tool) {
        play.UntilReachable(tool);
        play.Wait(1.f);
        play.Press(tool);
    }
    /// Takes a tool, and keeps scrubbing until its stage is over.
    void Work(const std::string& tool, const std::string& place, const std::string& nextStage) {
        Take(tool);
        // Stops scrubbing as soon as the stage changes, and after four rounds at the latest. The
        // tool stays in hand between rounds, and the wait at the end deals with a stage that has
        // not come.
        for (int round = 0; round < 4 && Stage() != nextStage; ++round) play.Scrub(place, 6.f);
        play.Release();
        AwaitStage(nextStage);
    }
    // A stage is known by the name of the object it sits on, so the names passed to these steps
    // are those of objects in the scene.
    std::string Stage() { return play.Find<SceneController>()->CurrentStage()->Owner()->Name(); }
    void AwaitStage(const std::string& stage) {
        play.Await("the stage " + stage, [&] { return Stage() == stage; });
    }
    float Progress() { return play.Find("Bar/Fill")->GetComponent<engine::Image>()->FillAmount(); }
    // Both numbers are places among the buttons shown, not ids; the ids are read back from the
    // game afterwards. A negative colour leaves the colour as it is.
    void ChooseHair(int style, int colour) {
        const auto panel = play.Find<DressingPanel>();
        play.Tap(panel->ActiveButtons().at(style));
        if (colour >= 0) {
            play.Tap("HairColorTab");
            play.Wait(0.2f);
            // The buttons are asked for again because the tab has put the colours where the styles
            // were.
            play.Tap(panel->ActiveButtons().at(colour));
        }
        chosenStyle = play.Find<ChooseHairState>()->SelectedHairId();
        chosenColour = play.Find<ChooseHairState>()->SelectedHairColorId();
        play.Tap("Hud/Ok");
    }
    void DoHair() {
        DoHairUpToTheDye();
        Take("Brush");
        play.Scrub("HairArea", 1.f);
        play.Release();
        // One second of dyeing must get somewhere but not finish, and with the brush put down the
        // bar has to stand still. Two seconds more then complete the hair.
        const float reached = Progress();
        play.Wait(2.f);
        EXPECT_GT(reached, 0.2f);
        EXPECT_EQ(Progress(), reached);
        play.Press("Brush");
        play.Scrub("HairArea", 2.f);
        play.Release();
        play.UntilScene(kSalon);
    }
    void DoHairUpToTheDye() {
        Work("Shower", "HairArea", "Lather");
        play.UntilReachable("ChooseLemon");
        play.Wait(1.f);
        play.Tap("ChooseLemon");
        EXPECT_FALSE(play.Exists("ShampooTray/Berry"));
        Work("ShampooTray/Lemon", "HairArea", "Rinse");
        Work("Rinser", "HairArea", "Dry");
        Work("Dryer", "HairArea", "Curl");
        // Hidden foam is searched as well, so a bubble that is merely switched off but still
        // counts as shown would be found.
        for (const auto& foam : engine::FindAll<Bubbles>(engine::Inactive::Include)) EXPECT_FALSE(foam->IsShown());
        for (const auto& drop : engine::FindAll<Drop>()) EXPECT_FALSE(drop->IsWet());
        for (const std::string number : {"1", "2", "3", "4"}) {
            Take("Curler" + number);
            play.MoveTo("Place" + number);
            play.Wait(0.1f);
            play.Release();
        }
        AwaitStage("Colour");
        EXPECT_LT(play.Find("Curler1")->Position().y, -10.f);
    }
    /// Rubbing in "Cream3/Dab" then ends the game.
    void DoFaceUpToLastDab() {
        Work("Loofah", "Face", "Wipe");
        Work("Towel", "Face", "Paint");
        Work("Brush", "Face", "Cool");
        // Three of the game's seven stages are done by now: scrubbing, wiping and painting.
        EXPECT_NEAR(Progress(), 3.f / 7.f, 0.001f);
        Take("Slice1");
        play.MoveTo("RightEye");
        play.Wait(0.1f);
        play.Release();
        EXPECT_TRUE(play.Heard("SFX_put_cucumber"));
        Work("Sponge", "Face", "Squeeze");
        EXPECT_FALSE(play.Exists("LeftEye"));

        // The hand asks for a double tap, which must squeeze only once.
        for (const std::string number : {"3", "2", "1"}) {
            Take("Tube");
            play.MoveTo("Cream" + number + "/Spot");
            play.Wait(0.1f);
            play.Release();
            play.Tap("Tube");
            play.Tap("Tube");
            play.Await("a dab of cream", [&] { return play.Exists("Cream" + number + "/Dab"); });
        }
        // Six taps were made on the tube, two for each cream, so three sounds mean that each
        // second tap did nothing.
        EXPECT_EQ(play.TimesHeard("SFX_open_cream_lid"), 3);

        AwaitStage("Rub");
        play.Wait(1.f);
        // A third of a second is too short to rub the dab in, so it must still answer to touch;
        // the longer rub below finishes it.
        play.Rub("Cream1/Dab", 0.3f);
        play.Wait(1.f);
        EXPECT_TRUE(play.Find("Cream1/Dab")->GetComponent<Smear>()->isInteractive());
        for (const char* dab : {"Cream1/Dab", "Cream2/Dab"}) play.Rub(dab, 1.f);
    }

    void DoFace() {
        DoFaceUpToLastDab();
        play.Rub("Cream3/Dab", 1.f);
        play.UntilScene(kSalon);
    }

    void PrepareHand() {
        PrepareHandUpToTheClippers();
        const auto nails = engine::FindAll<NailPrepare>();
        for (const auto& nail : nails) {
            Use("Clippers", nail);
            play.Await("a trimmed nail", [&] { return nail->IsTrimmed(); });
        }
        play.Await("the hand's hint", [&] { return play.Exists("Hint"); });
        play.Rub("Hand/Cream", 1.2f);
        play.UntilScene("Paint");
    }

    void PrepareHandUpToTheClippers() {
        Use("Tube", "Hand/Cream");
        for (const auto& nail : engine::FindAll<NailPrepare>()) {
            // The arrow marks the nail whose turn it is, so the nails have to be found in the
            // order in which the arrow visits them.
            play.Await("the next nail", [&] { return nail->Owner()->Find("Arrow")->IsActiveSelf(); });
            Use("File", nail);
            play.Await("a smooth nail", [&] { return !nail->Owner()->Find("Scratches")->IsActiveSelf(); });
        }
    }

    void PaintNails() {
        play.UntilReachable("Mechanics/Polish");
        play.Drag(play.AtWorld({-2.f, 0.f}), play.AtWorld({2.f, 0.f}));
        for (const char* button : {"BackToHand", "ApplyToAll/Ok", "Finish"}) {
            play.UntilReachable(button);
            play.Wait(1.f);
            play.Tap(button);
        }
        play.UntilScene(kSalon);
    }

    DressData ChooseDress() {
        const auto cloth = play.Find<CharacterCloth>();
        // Kept from before the tap, so the third dress on the panel has to differ from the one
        // worn on arrival. The doll wears the new one even before Apply is tapped.
        const DressData before = cloth->Group(ClothGroup::Dress)->DressData;
        play.Tap(play.Find<DressingPanel>()->ActiveButtons().at(2));
        const DressData chosen = cloth->Group(ClothGroup::Dress)->DressData;
        EXPECT_NE(chosen, before);
        play.Tap("Apply");
        play.UntilScene(kSalon);
        return chosen;
    }

    PlayDriver play;
    int chosenStyle = 0, chosenColour = 0;

private:
    // Lets go as soon as the tool is over its place, so callers wait themselves for the effect
    // before they go on.
    void Use(const std::string& tool, const Target& place) {
        Take(tool);
        play.MoveTo(place);
        play.Release();
    }
};

}  // namespace test
