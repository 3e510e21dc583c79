/*
 * Leads the player to drag a doll to one door and then press the button there. Begin picks the
 * doll and starts Lead, which settles the camera and sets the hand sweeping; a press and a release
 * then take turns in stopping and restarting it. When the door holds the chosen doll, the touch
 * listeners go and she is locked in place. The derived stages bind _door and _doorButton in
 * Describe, and the shared code relies on both.
 */
#include "game/salon/tutorial/door_stages.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/flow/features/camera/camera_controller_with_drag_items.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/salon/hub/dolly_beauty_salon.h"
#include "game/salon/hub/saved_positions.h"
#include "game/salon/hub/scene_transition.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::BeautySalonRework::CharacterHairSalon);
ENGINE_COMPONENT(CharacterDressing);
ENGINE_COMPONENT(TutorialNailSalon);

namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr Vec3 kWaistHeight{0.f, 2.f, 0.f};
constexpr float kSweepSeconds = 0.7f;
constexpr float kSweepPause = 0.3f;
constexpr float kNearDoor = 3.f;
constexpr int kStepAfterNails = 11;

}  // namespace

void DoorTutorialStage::Describe(Fields& fields) {
    BeautySalonTutorialStageBase::Describe(fields);
    fields.Required("_cameraController", _cameraController);
}

// A stage that does not call this, such as TutorialNailSalon, leaves both references empty. Begin
// then moves no border, and Lead keeps the camera locked from the start.
void DoorTutorialStage::DescribeShorterRoom(Fields& fields) {
    fields.Required("_rightPosTutorial", _rightPosTutorial);
    fields.Required("_rightBorderScene", _rightBorderScene);
}

void DoorTutorialStage::Update() {
    if (!_enableCharacterPosChecker) return;
    // Lead sets the flag only after Begin has chosen the doll, so she is known here. A doll 2.9
    // units from the door hides the hand, one at exactly 3 does not.
    if (glm::distance(_selectedCharacter->Owner()->Position(), _door->Owner()->Position()) < kNearDoor) _finger->Hide();
}

void DoorTutorialStage::OnDisable() {
    _doorButton->OnClick.RemoveAllOf(this);
    StopFollowingTouches();
}

Ref<RandomCharacter> DoorTutorialStage::ChooseDoll() const {
    return _characterProvider->GetActiveCharacter(0);
}

void DoorTutorialStage::Begin() {
    // OnDoorOpened is virtual, so the click reaches the derived stage's version, which calls this
    // one last.
    _doorButton->OnClick += {this, &DoorTutorialStage::OnDoorOpened};
    _selectedCharacter = ChooseDoll();
    _selectedDolly = _selectedCharacter->GetComponent<DollyBeautySalon>();
    LockPanelButton();
    // The border moves before the camera's limits are worked out, so that they are taken with the
    // shorter room in place.
    if (_rightBorderScene) _rightBorderScene->SetPosition(_rightPosTutorial->Position());
    _cameraController->CalculateBordersZeroPos();
    StartRoutine(Lead());
}

Routine DoorTutorialStage::Lead() {
    ReportStep(_reports.step);
    _selectedDolly->CharacterSetInSceneTransition += {this, &DoorTutorialStage::OnDollAtDoor};
    // The camera only keeps to its limits while it is interactive, so it gets a moment to fit into a shorter room.
    _cameraController->SetInteractive(static_cast<bool>(_rightBorderScene));
    co_await Seconds(kSettleSeconds);

    _cameraController->SetInteractiveFalse();
    _enableCharacterPosChecker = _hidesHandNearDoor;
    _door->SetSctiveTutorial(true);
    Sweep();
}

// Runs at the start and after each release, and reads the doll's position afresh, so the hand sets
// out from wherever she was left. One press listener is added each time, and OnPress removes it
// again.
void DoorTutorialStage::Sweep() {
    DragItem::OnClickDownStatic += {this, &DoorTutorialStage::OnPress};
    _finger->Hide();
    _finger->SwipeFinger(_selectedCharacter->Owner()->Position() + kWaistHeight,
                         _door->Owner()->Position() + kWaistHeight, kSweepSeconds, kSweepPause);
}

void DoorTutorialStage::OnPress(Ref<SceneObject> pressed) {
    DragItem::OnClickDownStatic -= {this, &DoorTutorialStage::OnPress};
    DragItem::OnClickUpStatic += {this, &DoorTutorialStage::OnRelease};
    // A press on anything else also swaps the listeners but leaves the hand sweeping until the
    // release restarts it.
    if (pressed == _selectedCharacter->Owner()) _finger->Hide();
}

void DoorTutorialStage::OnRelease(Ref<SceneObject>) {
    DragItem::OnClickUpStatic -= {this, &DoorTutorialStage::OnRelease};
    Sweep();
}

void DoorTutorialStage::OnDollAtDoor() {
    // From any other door she must still be fetched away.
    if (_door->RandomCharacter() != _selectedCharacter) return;
    // Otherwise the next press and release would set the hand sweeping again, although she has
    // arrived.
    StopFollowingTouches();
    _finger->Hide();
    _selectedDolly->SetInteractiveFalse();
    ReportDeed(_reports.arrived);
}

void DoorTutorialStage::OnDoorOpened() {
    ReportDeed(_reports.opened);
}

void DoorTutorialStage::StopFollowingTouches() {
    DragItem::OnClickDownStatic.RemoveAllOf(this);
    DragItem::OnClickUpStatic.RemoveAllOf(this);
    // OnDisable can come before Begin has chosen a doll.
    if (_selectedDolly) _selectedDolly->CharacterSetInSceneTransition.RemoveAllOf(this);
}

void Zelvaro::BeautySalonRework::CharacterHairSalon::Describe(Fields& fields) {
    DoorTutorialStage::Describe(fields);
    DescribeShorterRoom(fields);
    // Whatever their names say, these two are the hair salon's.
    fields.Required("_faceCareSilhouette", _door);
    fields.Required("_transitionButtonToFaceCareScene", _doorButton);
}

void CharacterDressing::Describe(Fields& fields) {
    DoorTutorialStage::Describe(fields);
    DescribeShorterRoom(fields);
    fields.Required("_dressingSilhouette", _door);
    fields.Required("_transitionButtonToDressing", _doorButton);
    fields.Optional("_tutorialStep", _tutorialStep);
}

// The step is stored at the click because the scene ends with it. It stays at 3 unless the scene's
// data gives another.
void CharacterDressing::OnDoorOpened() {
    Prefs::SetInt(TutorialKeys::kStep, _tutorialStep);
    Prefs::DeleteKey(CameraPositionSaver::kDefaultKey);
    DoorTutorialStage::OnDoorOpened();
}

TutorialNailSalon::TutorialNailSalon()
    : DoorTutorialStage({"drag_to_manicure_pos", "CharacterSetInNailSalonZone", "OpenNailSalon"}) {
    // Update then returns at once, and the hand goes away only when the doll is pressed or has
    // arrived.
    _hidesHandNearDoor = false;
}

void TutorialNailSalon::Describe(Fields& fields) {
    DoorTutorialStage::Describe(fields);
    fields.Required("_nailSalonSilhuette", _door);
    fields.Required("_transitionButtonToNailSalon", _doorButton);
}

void TutorialNailSalon::OnDoorOpened() {
    Prefs::SetInt(TutorialKeys::kStep, kStepAfterNails);
    DoorTutorialStage::OnDoorOpened();
}
