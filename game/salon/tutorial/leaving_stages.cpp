/*
 * Sends the player out through the salon door, to the supermarket or the doll house. Each derived
 * Begin hands its step name and voice line to SendOut, which places Tiblo, listens to the exit
 * button and starts a routine. That routine opens the door and shows the button only once the line
 * has ended.
 */
#include "game/salon/tutorial/leaving_stages.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/flow/audio/sound_service.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/salon/hub/salon_doors.h"
#include "game/salon/hub/saved_positions.h"
#include "game/supermarket/list/tutorial_order.h"

using namespace engine;

ENGINE_COMPONENT(TutorialSupermarket);
ENGINE_COMPONENT(TutorialDollHouse);

namespace {
constexpr float kPauseBeforeSpeaking = 1.f;
}  // namespace

void LeavingTutorialStage::Describe(Fields& fields) {
    BeautySalonTutorialStageBase::Describe(fields);
    fields.Required("_tiblo", _tiblo);
    fields.Required("_pointNearDoor", _pointNearDoor);
    fields.Required("_door", _door);
    fields.Required("_transitionButton", _transitionButton);
    fields.Required("_cameraPositionSaver", _cameraPositionSaver);
    fields.Optional("_cloud", _cloud);
}

void LeavingTutorialStage::OnDisable() {
    _transitionButton->OnClick -= {this, &LeavingTutorialStage::OnLeaving};
}

void LeavingTutorialStage::SendOut(const std::string& step, const std::string& line) {
    _globalSceneInteractionController->DisableSceneInteraction();
    _tiblo->SetPosition(_pointNearDoor->Position());
    _tiblo->SetEulerAngles({0.f, 180.f, 0.f});
    _cameraPositionSaver->SetToReception();
    _transitionButton->OnClick += {this, &LeavingTutorialStage::OnLeaving};
    ReportStep(step);
    StartRoutine(OpenDoorAfter(line));
}

// The line is taken by value because the routine outlives SendOut: a reference would point to a
// string that is gone after the first wait.
Routine LeavingTutorialStage::OpenDoorAfter(std::string line) {
    co_await Seconds(kPauseBeforeSpeaking);
    co_await _soundService->PlayVoice(line);
    _door->Open();
    _transitionButton->Owner()->SetActive(true);
    // The hand is optional here; without it the door still opens and the button still appears.
    if (_finger) TapHandOn(_transitionButton->Owner());
}

void LeavingTutorialStage::OnLeaving() {
    ReportDeed("OpenMapForGoInSupermarket");
}

void TutorialSupermarket::Describe(Fields& fields) {
    LeavingTutorialStage::Describe(fields);
    fields.Optional("_listOrderSupermarket", _listOrderSupermarket);
}

void TutorialSupermarket::Begin() {
    SendOut("go_to_supermarket", "nar_tb_zv-9");
    _cloud->SetActive(true);
}

void TutorialSupermarket::OnLeaving() {
    // The shopping list is stored at the click, before the report, as the player is about to leave
    // for the supermarket.
    TutorialOrder::Store(_listOrderSupermarket);
    LeavingTutorialStage::OnLeaving();
}

void TutorialDollHouse::Begin() {
    Log::Info("TutorialDollHouse StateAction");
    SendOut("go_to_pers_house", "nar_tb_zv-19");
}
