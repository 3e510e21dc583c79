/*
 * Plays the first two tutorial stages: the greeting that leads to the button for making a doll,
 * and the drag that brings her into the room. In the greeting, the end of a voice line unlocks the
 * next button and moves the hand to it, and the player's tap starts the next line. In the second
 * stage ShowCard points at the newest card, and runs again after a release that has not brought
 * the doll out, until one does and the next stage is called.
 */
#include "game/salon/tutorial/first_stages.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/features/camera/camera_controller_with_drag_items.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/drag_item.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/panels/panel_controller.h"

using namespace engine;

ENGINE_COMPONENT(TibloWelcome);
ENGINE_COMPONENT(CharacterSwipeUp);

namespace {

/// Time for the panel to lay itself out.
constexpr float kSettleSeconds = 0.1f;
constexpr float kGestureRepeats = 2.f;
constexpr int kGreeting = 1;
constexpr float kAboveCard = 0.5f;

}  // namespace

void TibloWelcome::Describe(Fields& fields) {
    BeautySalonTutorialStageBase::Describe(fields);
    fields.Required("_tibloAnimator", _tibloAnimator);
}

void TibloWelcome::OnDisable() {
    // Begin fills in both buttons, so they are still empty if the stage is disabled without having
    // begun.
    if (_openCharacterPanelButton) _openCharacterPanelButton->OnClickButton.RemoveAllOf(this);
    if (_addCharacterButton) _addCharacterButton->OnClick.RemoveAllOf(this);
}

void TibloWelcome::Begin() {
    _openCharacterPanelButton = Panel()->OpenCharacterPanelButton();
    _addCharacterButton = Panel()->CreateCharacterButton();
    // The button stays locked through the first two lines, until PointAtPanelButton frees it.
    LockPanelButton();
    _openCharacterPanelButton->OnClickButton += {this, &TibloWelcome::OnPanelOpened};
    _addCharacterButton->OnClick += {this, &TibloWelcome::OnAddPressed};
    StartRoutine(Welcome());
}

Routine TibloWelcome::Welcome() {
    ReportStep("first_enter_salon");
    co_await Seconds(kSettleSeconds);
    // While Tiblo speaks she is the guide: the panel answers, and the hand shows it, once she has asked for the tap.
    Say("nar_tb_zv-3", {this, [this] { Say("nar_tb_zv-4", {this, &TibloWelcome::PointAtPanelButton}); }});
    // Say only starts the line and returns, so the step, the report and the gesture below come
    // while the first line is beginning, not after it.
    Prefs::SetInt(TutorialKeys::kStep, 0);
    ReportDeed("TibloWelcome");
    _globalSceneInteractionController->DisableSceneInteraction();
    _tibloAnimator->SetTrigger("Reaction");
    _tibloAnimator->SetInteger("RandomReaction", kGreeting);
}

void TibloWelcome::PointAtPanelButton() {
    DisableCards();
    _openCharacterPanelButton->SetInteractiveTrue();
    Panel()->GetPanelController()->SetInteractiveTrue();
    // From above, as both buttons are at the foot of the screen.
    _finger->Owner()->SetEulerAngles({0.f, 0.f, 180.f});
    PointAt(_openCharacterPanelButton->Owner());
}

void TibloWelcome::OnPanelOpened() {
    if (!_isActive) return;
    _finger->Hide();
    // The panel is locked again while the next line plays, and the hand waits for that line to end
    // before it shows the second button.
    Panel()->GetPanelController()->SetInteractiveFalse();
    ReportDeed("FirstOpenCharacterPanel");
    // Say overwrites this handle, so a line that is still sounding has to be stopped first.
    _playingSound.Stop();
    Say("nar_tb_zv-5", {this, &TibloWelcome::PointAtAddButton});
}

void TibloWelcome::PointAtAddButton() {
    _addCharacterButton->SetInteractiveTrue();
    PointAt(_addCharacterButton->Owner());
}

void TibloWelcome::OnAddPressed() {
    if (_isActive) ReportDeed("CreateCharacter");
}

void TibloWelcome::PointAt(Ref<SceneObject> button) {
    // The button's depth is dropped: one at (3, -4, 7) puts the hand at (3, -4, 0).
    _finger->Owner()->SetPosition({Vec2(button->Position()), 0.f});
    _finger->ShowRepeatly(FingerAnimation::Tap, kGestureRepeats);
}

void TibloWelcome::Say(const std::string& line, Callback then) {
    _playingSound = _soundService->PlayVoice(line).OnComplete(std::move(then));
}

void CharacterSwipeUp::Describe(Fields& fields) {
    BeautySalonTutorialStageBase::Describe(fields);
    fields.Optional("_tutorialStep", _tutorialStep);
    fields.Required("_cameraController", _cameraController);
    fields.Required("_rightPosTutorial", _rightPosTutorial);
    fields.Required("_rightBorderScene", _rightBorderScene);
}

void CharacterSwipeUp::Begin() {
    _selectedCharacter = NewestDoll();
    _selectedCharacter->DragItem()->OnClickUp += {this, &CharacterSwipeUp::OnDollReleased};
    _selectedCard = Panel()->CharacterCards().back();
    DisableCards();
    // This has to follow DisableCards, which would otherwise switch the new doll's card off as
    // well.
    _selectedCard->SetEnabled(true);

    LockPanelButton();
    Panel()->CreateCharacterButton()->SetInteractiveFalse();
    _cameraController->SetInteractiveFalse();
    _rightBorderScene->SetPosition(_rightPosTutorial->Position());
    _cameraController->CalculateBordersZeroPos();

    ReportStep("drag_pers_to_salon");
    _soundService->PlayVoice("nar_tb_zv-7");
    StartRoutine(ShowCard());
}

Routine CharacterSwipeUp::ShowCard() {
    Panel()->GetPanelController()->ShowPanelImmidatly();
    co_await Seconds(kSettleSeconds);
    Panel()->GetPanelController()->SetInteractiveFalse();
    // She may have been pulled out during the wait. Once she is active there is no card left to
    // point at.
    if (_selectedCharacter->Owner()->IsActiveSelf()) co_return;
    // Each time that she is dropped back she gets a new card.
    _selectedCard = Panel()->CharacterCards().back();

    // On a narrow screen the last card is out of sight. The list then holds still under the hand.
    const auto list = _selectedCard->GetComponentInParent<ScrollView>();
    // 1 is the right-hand end of the list, where the last card lies.
    list->SetHorizontalNormalizedPosition(1.f);
    list->SetEnabled(false);
    // Without this the card's position could still be the one from before the scrolling, and the
    // hand would point beside it.
    Canvas::ForceUpdate();
    const Vec3 card = _selectedCard->Owner()->Position();
    _finger->Owner()->SetPosition({card.x, card.y + kAboveCard, 0.f});
    _finger->ShowRepeatly(FingerAnimation::Swipe_Up, kGestureRepeats);
}

// The listener stays on while she is dropped back, so the player can try as often as needed. Only
// a release that brings her out removes it, closes the panel and stores the step, all before the
// next stage is called.
void CharacterSwipeUp::OnDollReleased(Ref<SceneObject>) {
    const auto drag = _selectedCharacter->DragItem();
    if (drag->IsOnViewport()) {
        StartRoutine(ShowCard());
        return;
    }
    drag->OnClickUp -= {this, &CharacterSwipeUp::OnDollReleased};
    Panel()->GetPanelController()->HidePanelImmidatly();
    _finger->Hide();
    Prefs::SetInt(TutorialKeys::kStep, _tutorialStep);
    OnEnableNextStage();
}
