/*
 * Moves about the salon scene by touch: scrolls the floor, pulls a doll out of the panel and
 * closes the prize panel. The gestures go through the driver inherited from CareSteps, while Purse
 * and Wears only read state for a test to compare.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/coins/win_panel.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"
#include "game/salon/hub/dolly_beauty_salon.h"
#include "tests/play/steps/care_steps.h"

namespace test {

/// Getting about the salon by touch.
class SalonSteps : public CareSteps {
protected:
    using Doll = engine::Ref<DollyBeautySalon>;

    /// Swipes along the floor until it is near the middle of the screen.
    void ScrollTo(const std::string& path) {
        play.Wait(1.1f);
        // Twelve swipes without arriving end the scroll quietly, with no failure raised.
        for (int swipes = 0; swipes < 12; ++swipes) {
            const float away = play.Find(path)->Position().x - CameraX();
            if (std::abs(away) < 1.f) return;
            // Dragging left brings what lies to the right into view. At 4.6 units away the share
            // is 0.2 and the finger goes from 0.5 to 0.3 of the width; at 20 units it is held to
            // 0.35, so the finger stays between 0.15 and 0.85.
            const float share = engine::Clamp(away / 23.f, -0.35f, 0.35f);
            play.Drag(play.AtShare(0.5f, 0.01f), play.AtShare(0.5f - share, 0.01f));
            play.Wait(0.7f);
        }
    }
    static float CameraX() { return engine::Camera::Main()->Owner()->Position().x; }

    Doll BringDoll(const Target& to) {
        play.Tap("OpenButton");
        play.Wait(0.7f);
        const auto card = play.Find<CharacterCard>();
        const auto doll =
            GetService<ICharacterProvider>()->GetCharacter(card->UniqId)->GetComponent<DollyBeautySalon>();
        play.Drag(card, to);
        play.Tap("OpenButton");
        play.Wait(0.8f);
        return doll;
    }

    void CollectPrize() {
        play.Wait(2.f);
        play.Tap(play.Find<WinPanel>()->CloseButton);
    }

    // This refers to the live bank, so copy the amount before a step that changes it.
    static CoinsBank& Purse() { return GetService<IPersistentProgressService>()->Progress().Player.CoinsBank; }
    static bool Wears(const std::vector<DressData>& outfit, DressData item) {
        return std::ranges::count(outfit, item) > 0;
    }
};

}  // namespace test
