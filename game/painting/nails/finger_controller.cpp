/*
 * Shows a looping hand hint for one tutorial step at a time and stores how far the child got.
 * StartTutorial schedules ShowHint, which has InitializeHelper build the hint for the current step
 * and then plays it. StopTutorial cancels a hint still waiting, stores the step and stops those on
 * show. Once the tutorial counts as done, nothing more is scheduled or stored.
 */
#include "game/painting/nails/finger_controller.h"

#include "core/runtime/coroutine_handler.h"
#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "game/interaction/hints/finger_manager.h"
#include "game/interaction/hints/finger_tutorial.h"
#include "game/interaction/hints/primitives.h"
#include "game/painting/nails/paint_scene_controller.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::FingerController);

namespace NailsPaint {

constexpr float kDragSeconds = 2.f;

void FingerController::Describe(Fields& fields) {
    fields.Required("_paintSceneController", _paintSceneController);
    fields.Required("dragOnNailPoses", dragOnNailPoses);
    fields.Required("tapOnItemPos", tapOnItemPos);
    fields.Required("tapOnCategoryPos", tapOnCategoryPos);
    fields.Required("dragStickerPoses", dragStickerPoses);
    fields.Required("tapOnFinishButtonPos", tapOnFinishButtonPos);
}

void FingerController::OnDestroy() {
    FingerManager::ClearFingersList();
}

void FingerController::LoadSteps() {
    // A stored 5 still allows hints, a stored 6 does not. This is read on waking, so storing 6
    // during a visit does not silence that visit.
    tutorialIsDone = Prefs::GetInt(tutorialNameSaver) >= totalSteps;
}

void FingerController::StartTutorial(int step, float delay) {
    tutorialStep = step;
    if (tutorialIsDone) return;
    // Two quick calls leave one hint waiting, the one for the later step.
    DelayedCallHandler::StopDelayedCall(_pendingStart);
    _pendingStart = DelayedCallHandler::Invoke({this, &FingerController::ShowHint}, delay);
}

void FingerController::StopTutorial() {
    if (tutorialIsDone) return;
    DelayedCallHandler::StopDelayedCall(_pendingStart);
    Prefs::SetInt(tutorialNameSaver, tutorialStep);
    StopHelper();
}

void FingerController::StopHelper() {
    for (const auto& hint : fingersList)
        if (hint->IsPlaying()) hint->Stop();
    fingersList.clear();
    if (fingerTutorial && fingerTutorial->IsPlaying()) fingerTutorial->Stop();
}

void FingerController::ShowHint() {
    InitializeHelper();
    if (fingerTutorial && !fingerTutorial->IsPlaying()) fingerTutorial->Play();
}

void FingerController::InitializeHelper() {
    // A step outside 0 to 6 makes at() throw. A step already shown clears the hint, so ShowHint
    // has nothing to play.
    if (stepsDone.at(tutorialStep)) {
        fingerTutorial = nullptr;
        return;
    }
    const Ref<SceneObject> target = _paintSceneController->TargetItem;
    // These two hints are shown on the frame itself, while the others point at fixed places in the
    // scene.
    if ((tutorialStep == kPinch || tutorialStep == kTwist) && !target) {
        // With no frame yet the step waits for one; a frame that has gone ends it.
        stepsDone[tutorialStep] = target.WasSet();
        return;
    }
    const TutorialPrimitivePtr movement = MakeMovement();
    movement->_SetLoops(-1, LoopType::Restart);
    // The list also keeps hints of earlier steps, so StopHelper can end one that is still playing
    // when a newer one has replaced it in fingerTutorial.
    fingerTutorial = fingersList.emplace_back(std::make_shared<WEQ_Tutorials::FingerTutorial>(movement));
    // Counts as done once the hint is built, whether or not the child follows it.
    stepsDone[tutorialStep] = true;
    Log::Info("Get Finger");
}

TutorialPrimitivePtr FingerController::MakeMovement() const {
    switch (tutorialStep) {
        case kPaint:
            return std::make_shared<::Drag>(dragOnNailPoses, kDragSeconds, PathType::CatmullRom);
        case kTapCategory:
            return std::make_shared<Tap>(tapOnCategoryPos);
        case kTapItem:
            return std::make_shared<Tap>(tapOnItemPos);
        case kDragSticker:
            return std::make_shared<::Drag>(dragStickerPoses, kDragSeconds, PathType::CatmullRom);
        case kPinch:
            return std::make_shared<Zoom>(_paintSceneController->TargetItem, ZoomType::In);
        case kTwist:
            return std::make_shared<Twist>(_paintSceneController->TargetItem, RotationType::ClockWise);
        default:
            // Only kTapFinish gets here, since InitializeHelper has already rejected values
            // outside the range.
            return std::make_shared<Tap>(tapOnFinishButtonPos);
    }
}

}  // namespace NailsPaint
