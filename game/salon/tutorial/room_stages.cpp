/*
 * Carries the tutorial into another room and holds it back while a prize window is open. Both
 * stages set things up in Begin and then wait for one event, a tap on the arrow or the closing of
 * the window, whose handler hides the hand and lets the next stage start. The hand is optional in
 * both, so it is tested before each use.
 */
#include "game/salon/tutorial/room_stages.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/container/di_container.h"
#include "game/flow/ui/windows.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/camera/pointers.h"
#include "game/house/coins/win_panel.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/drag_item.h"
#include "game/interaction/hints/hint_hand.h"

using namespace engine;

ENGINE_COMPONENT(MoveToRoom);

ENGINE_COMPONENT(WaitWinPanelClose);

void MoveToRoom::Describe(Fields& fields) {
    BeautySalonTutorialStageBase::Describe(fields);
    fields.Required("_cameraController", _cameraController);
    fields.Required("_pointerSwitcher", _pointerSwitcher);
    fields.Required("_zonePointer", _zonePointer);
    fields.Required("_startCameraPoint", _startCameraPoint);
    fields.Required("_startCharacterPoint", _startCharacterPoint);
    fields.Required("_targetCharacterPointForRoom", _targetCharacterPointForRoom);
    fields.Optional("_roomName", _roomName);
    fields.Optional("_voiceOnMove", _voiceOnMove);
}

void MoveToRoom::Begin() {
    // The doll on the last card is only the fallback. One of the two lookups has to give a doll,
    // as the steps below rely on it.
    _selectedCharacter = _characterProvider->GetActiveCharacter(0);
    if (!_selectedCharacter) _selectedCharacter = NewestDoll();
    _soundService->PlayVoice(_voiceOnMove);

    _cameraController->SetCameraPosition(_startCameraPoint->Position());
    _cameraController->SetInteractiveFalse();
    _selectedCharacter->Owner()->SetActive(true);
    _selectedCharacter->Owner()->SetPosition(_startCharacterPoint->Position());
    _selectedCharacter->DragItem()->SetInteractiveTrue();

    // Arrive takes this handler off again, so the arrow ends this stage only once.
    _pointerSwitcher->OnClick += {this, &MoveToRoom::Arrive};
    _zonePointer->SetEnabled(true);
    LockPanelButton();
    if (_finger) StartRoutine(PointAtArrow());
}

Routine MoveToRoom::PointAtArrow() {
    const Ref<SceneObject> arrow = _pointerSwitcher->Owner();
    // The arrow may come up later than the stage begins, and the hand must not tap at a hidden
    // thing.
    co_await Until([arrow] { return arrow && arrow->IsActiveInHierarchy(); });
    TapHandOn(arrow);
}

void MoveToRoom::Arrive() {
    _pointerSwitcher->OnClick -= {this, &MoveToRoom::Arrive};
    if (_finger) _finger->Hide();
    _pointerSwitcher->Owner()->SetActive(false);
    // Or the camera would count as scrolling, and no prop could be picked up in the new room.
    _cameraController->SetTargetPos(_cameraController->Owner()->Position());

    _selectedCharacter->Owner()->SetPosition(_targetCharacterPointForRoom->Position());
    _selectedCharacter->DragItem()->ResetInteraction();
    // With _roomName "Hall" the deed reads "CharacterMovedToHall".
    ReportDeed("CharacterMovedTo" + _roomName);
    OnEnableNextStage();
}

void WaitWinPanelClose::Begin() {
    // With no prize window open there is no closing to wait for, so the tutorial goes on at once
    // instead of hanging here.
    if (const auto panel = GetService<IWindowService>()->ActiveWindow().As<WinPanel>()) {
        panel->Closed += {this, [this] {
                              if (_finger) _finger->Hide();
                              OnEnableNextStage();
                          }};
        if (_finger && panel->CloseButton) StartRoutine(PointAtClose(panel->CloseButton->Owner()));
    } else {
        OnEnableNextStage();
    }
}

Routine WaitWinPanelClose::PointAtClose(Ref<SceneObject> close) {
    // Time to enjoy the prize as it comes in.
    constexpr float kPrizeSeconds = 1.5f;
    co_await Seconds(kPrizeSeconds);
    // The child can close the panel during the wait, so the button is tested again.
    if (close) TapHandOn(close);
}
