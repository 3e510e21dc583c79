/*
 * Runs the painting scene as a loop over the nails of one hand. GoToNail makes a working nail and
 * brings the hand to it, OpenWorkingNail connects it to the tools, and SetState switches mechanics
 * while it is open. FinishOneNail bakes the picture, copies it to the hand and sends everything
 * home through BackCamera, after which OnTapOnNail starts the next visit. The steps share nailId
 * and state, and IsNailOpen, built on state and the working nail, turns away taps that come too
 * early or too late.
 */
#include "game/painting/nails/paint_scene_controller.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/painting/controls/buttons.h"
#include "game/painting/controls/ui_item.h"
#include "game/painting/masks/controller_mask.h"
#include "game/painting/nails/finger_controller.h"
#include "game/painting/nails/frame_sticker_elements_controller.h"
#include "game/painting/nails/main_game_controller.h"
#include "game/painting/nails/nail_tools.h"
#include "game/painting/nails/nails_state_controller.h"
#include "game/painting/nails/paint_processes_controller.h"
#include "game/painting/nails/ui_controller.h"
#include "game/painting/pixels/painting_texture.h"

using namespace engine;
using DrawAndErase::ControllerMask;

ENGINE_COMPONENT(NailsPaint::PaintSceneController);

namespace NailsPaint {
namespace {

using Mechanic = ::PaintingState;

constexpr float kCameraZ = -10.f;
constexpr float kNailZoom = 3.4f;
constexpr float mainCameraNailXPos = -0.4f, mainCameraNailYPos = 0.f;
constexpr float screenMainNailOrtSize = 6.4f;
constexpr float screenOsmerCameraNailOrtSize = 1.4f, screenOsmerCameraXOffset = 0.f, screenOsmerCameraYOffset = 0.f;
constexpr float backYHandPos = -10.77f;
constexpr float kLoupeShownY = 0.11f, kLoupeHiddenY = 17.f;
/// The working nail's child that shows which way it points.
constexpr int kOrientationChild = 3;

constexpr float kTravelSeconds = 1.f, kHandTurnSeconds = 0.5f, kHandScaleSeconds = 0.2f;
constexpr float kQuestionDelay = 1.f, kHintDelay = 2.f;

}  // namespace

// Dereferences the instance unchecked, as Tools does, so neither may be called before a
// PaintSceneController has run Awake.
NailsStateController& Nails() {
    return *PaintSceneController::Instance()->NailsStateController;
}

PaintProcessesController& Tools() {
    return *PaintSceneController::Instance()->PaintController;
}

void PaintSceneController::Describe(Fields& fields) {
    fields.Required("NailSaverCAMERA", NailSaverCAMERA);
    fields.Required("NailSaverOsmerCAMERA", NailSaverOsmerCAMERA);
    fields.Required("GUI_CAMERA", GUI_CAMERA);
    fields.Required("lope", lope);
    fields.Required("handTemplate", handTemplate);
    fields.Required("nailTemplate", nailTemplate);
    fields.Required("arrowTemplate", arrowTemplate);
    fields.Required("arrowPositions", arrowPositions);
    fields.Required("_mainGameController", _mainGameController);
    fields.Required("StickersFrameController", StickersFrameController);
    fields.Required("PaintController", PaintController);
    fields.Required("UIcontroller", UIcontroller);
    fields.Required("NailsStateController", NailsStateController);
    fields.Required("ScreensaverController", ScreensaverController);
    fields.Required("fingerController", fingerController);
    fields.Required("backToHandButtonShaker", backToHandButtonShaker);
    fields.Required("backToReceptionButtonShaker", backToReceptionButtonShaker);
    fields.Method("SetTrafaretsPaintingState", this, &PaintSceneController::SetTrafaretsPaintingState);
    fields.Method("OnItems", this, &PaintSceneController::OnItems);
    fields.Method("StartTutorial", this, &PaintSceneController::StartTutorial);
    fields.Method("FinishOneChangedNail", this, &PaintSceneController::FinishOneChangedNail);
    fields.Method("FinishLevel", this, &PaintSceneController::FinishLevel);
}

// The first controller to wake stays the instance; a later one destroys its own object at once.
void PaintSceneController::Awake() {
    if (instance)
        DestroyImmediate(Owner());
    else
        instance = this;
}

// A nail and its arrow share one handler, so tapping either means the same choice. Each event
// added here must also be listed in OnDisable.
void PaintSceneController::OnEnable() {
    GameNail::tapOnNail += {this, &PaintSceneController::OnTapOnNail};
    Arrow::tapOn += {this, &PaintSceneController::OnTapOnNail};
    UIItem::onClick += {this, &PaintSceneController::UIItem_OnClick};
    PaintingTexture::textureProcess += {this, &PaintSceneController::OnTextureProcess};
    PaintingTexture::textureFinished += {this, &PaintSceneController::OnTextureFinished};
    UIcontroller->panelClosed += {this, &PaintSceneController::CreateArrows};
    // These four events walk the hints forward: a stroke leads to the category hint, a dropped
    // item to the pinch, a zoom to the twist, and a twist to the finish button.
    PaintProcessesController::startPaint += {this, [this] { MoveHintOn(FingerController::kTapCategory); }};
    Frame::dropItem += {this, [this] { MoveHintOn(FingerController::kPinch); }};
    FrameStickerElementsController::zoomOut += {this, [this] { MoveHintOn(FingerController::kTwist); }};
    FrameStickerElementsController::twist += {this, [this] { MoveHintOn(FingerController::kTapFinish); }};
}

void PaintSceneController::OnDisable() {
    // Calls RemoveAllOf on each event in turn, dropping whatever this object added, lambdas
    // included. Most of these events are static and outlive the scene, so a handler left behind
    // would be called on a dead controller.
    const auto leave = [this](auto&... events) { (events.RemoveAllOf(this), ...); };
    leave(GameNail::tapOnNail, Arrow::tapOn, UIItem::onClick, PaintingTexture::textureProcess,
          PaintingTexture::textureFinished, UIcontroller->panelClosed, PaintProcessesController::startPaint,
          Frame::dropItem, FrameStickerElementsController::zoomOut, FrameStickerElementsController::twist);
}

void PaintSceneController::Start() {
    _mainCamera = Camera::Main();
    // nailId, the camera sizes from SetValues and listNails must all be ready before
    // SetHandInFirstPosition, since GoToNail reads them.
    nailId = _mainGameController->nailId;
    SetValues();
    currentHand = Instantiate(handTemplate, Vec3(0, backYHandPos, 0));
    listNails = currentHand->Find("Nails")->Children();
    for (const auto& nail : listNails) nail->GetComponent<GameNail>()->DeactivateNail();
    NailsStateController->SetGameNails(listNails);
    SetHandInFirstPosition();
    NailSaverCAMERA->orthographicSize = NailSaverOsmerCAMERA->orthographicSize = screenMainNailOrtSize;
    StickersFrameController->SetMaxScale(1);
}

void PaintSceneController::SetValues() {
    mainCameraHandOrtSize = _mainCamera->orthographicSize;
    // A smaller orthographic size shows less of the world, so subtracting zooms in: a hand view of
    // 10 would give a nail view of 6.6. The hand view must be larger than kNailZoom, or the result
    // is not a usable size.
    mainCameraNailOrtSize = mainCameraHandOrtSize - kNailZoom;
}

// Old tweens are killed first so that two journeys never pull the camera at once. Move and zoom
// last equally long, so the end of the returned zoom tween also marks the arrival.
Tween PaintSceneController::MoveCamera(Vec2 position, float size) {
    tween::Kill(_mainCamera);
    tween::Kill(_mainCamera->Owner());
    tween::Move(_mainCamera->Owner(), {position, kCameraZ}, kTravelSeconds);
    return tween::OrthoSize(_mainCamera, size, kTravelSeconds);
}

// On the first visit the hand has no picture to bring over, so arrival only starts the painting
// hint.
void PaintSceneController::SetHandInFirstPosition() {
    GoToNail({this, [this] { fingerController->StartTutorial(FingerController::kPaint, kHintDelay); }});
}

// Later visits put the hand's picture on the new working nail, so painting goes on from what was
// there.
void PaintSceneController::SetHandInPosition() {
    GoToNail({this, &PaintSceneController::CopySpriteFromHandInNail});
}

// The hand turns for half a second and then slides for one, so onArrival runs about 1.5 seconds
// after the call, once OpenWorkingNail is done.
void PaintSceneController::GoToNail(Callback onArrival) {
    backToHandButtonShaker->PlayDelayStartIfInaction();
    backToReceptionButtonShaker->StopDelayStartIfInaction();

    // A quick child chooses while the last nail is still on its way out.
    Destroy(currentNail);
    currentNail = Instantiate(nailTemplate);
    // Staying inactive until OpenWorkingNail keeps IsNailOpen false on the way, so taps on the
    // tools are refused.
    currentNail->SetActive(false);
    currentGameNail = currentNail->GetComponent<GameNail>();
    // nailId is both an index into listNails and a NailType value, so the order of the hand's
    // nails must match the enum.
    currentGameNail->record->Type = static_cast<NailType>(nailId);

    const Vec3 overNail(Vec2(currentNail->Position()), kCameraZ);
    NailSaverCAMERA->Owner()->SetPosition(overNail);
    NailSaverCAMERA->Owner()->SetRotation(currentNail->Rotation());
    NailSaverOsmerCAMERA->Owner()->SetPosition(overNail);
    MoveCamera({mainCameraNailXPos, mainCameraNailYPos}, mainCameraNailOrtSize);
    // The interface camera jumps at once, while the main camera takes a second; on the way back it
    // waits for the main camera to arrive.
    GUI_CAMERA->orthographicSize = mainCameraNailOrtSize;

    const Ref<SceneObject> handNail = listNails.at(nailId);
    // Solves hand rotation times nail rotation equals the wanted direction. If the wanted angle is
    // 0 and the nail is tilted 20 degrees on the hand, the hand turns by -20.
    const Quat upright = currentNail->Child(kOrientationChild)->Rotation() * Inverse(handNail->LocalRotation());
    const auto slideUnderLoupe = [this, handNail, onArrival] {
        // Worked out only after the turn, because turning moves the nail. The hand keeps its
        // distance from its nail: with the working nail at x 0, the hand at 1 and its nail at 3,
        // the hand goes to -2 and the nail lands on 0.
        const Vec3 place = currentNail->Position() + currentHand->Position() - handNail->Position();
        tween::LocalMove(currentHand, place, kTravelSeconds).OnComplete({this, [this, onArrival] {
                                                                             OpenWorkingNail();
                                                                             onArrival();
                                                                         }});
    };
    // The hand may still be on its way home from the last nail, and that movement would fight this
    // one.
    tween::Kill(currentHand);
    tween::Rotate(currentHand, EulerAngles(upright), kHandTurnSeconds).OnComplete({this, slideUnderLoupe});
}

void PaintSceneController::OpenWorkingNail() {
    // The layers go up only when the loupe is in place; BackCamera takes them down before the
    // loupe leaves.
    tween::MoveY(lope, kLoupeShownY, kTravelSeconds).OnComplete({this, [this] {
                                                                     currentGameNail->UpLayersComponents(true);
                                                                 }});
    UIcontroller->ShowHandElements(false);
    // Must come before SetNailPolishPaintingState, because SetPaintMecanic does nothing while the
    // nail is inactive.
    currentNail->SetActive(true);
    NailsStateController->SetCurrentGameNail(currentGameNail);
    PaintController->SetColorSprite(currentNail->Find("ColorSprite"));
    PaintController->SetSubstrate(currentNail->Find("Substrate"));
    PaintController->SetComponents();
    // Comes last because choosing the tool initialises it with the substrate and texture set up
    // above.
    SetNailPolishPaintingState();
}

void PaintSceneController::CopySpriteFromHandInNail() {
    currentGameNail->ColorSprite->sprite = NailsStateController->GetOneNailPaintedSprite(nailId);
}

// Runs after the bake, so that the hand receives the finished picture. The two flags go to the
// hand nail's own record, which outlives the working nail.
void PaintSceneController::CopySpriteFromNailInHand() {
    NailsStateController->SetOneNailPaintedSprite(currentGameNail->ColorSprite->sprite, nailId);
    NailsStateController->SetNailClearState(currentGameNail->record->IsClear, nailId);
    NailsStateController->SetNailColoredState(currentGameNail->record->IsColored, nailId);
}

// Silences every frame first. A caller that wants one style to take touches has to raise itemsOn
// after this, as SetTrafaretsPaintingState does.
void PaintSceneController::SetState(Mechanic mechanic, MemorizeSettings memorize, int materialButton, int process) {
    allItemsOff();
    SetPaintMecanic(mechanic, memorize, materialButton, process);
    fingerController->StopTutorial();
}

void PaintSceneController::SetPaintMecanic(Mechanic mechanic, MemorizeSettings memorize, int materialButton,
                                           int process) {
    if (!IsNailOpen()) return;
    // Choosing the current brush mechanic again keeps its tool and settings, while a frame
    // mechanic is set up afresh each time. PaintingState here is the member, which hides the enum
    // of the same name; hence the Mechanic alias.
    if (mechanic != PaintingState || IsFrameMechanic(mechanic)) {
        PaintController->ResetProcess(mechanic, memorize, materialButton, process);
        currentGameNail->ActivateCollider(!IsFrameMechanic(mechanic));
    }
    PaintingState = mechanic;
}

void PaintSceneController::SetNailPolishPaintingState() {
    // With no target, two fingers have no frame to act on while polish is being painted.
    TargetItem = nullptr;
    UIcontroller->ShowPanel(Mechanic::NAIL_POLISH);
    UIcontroller->ShowDiamondsPanel(true);
    SetState(Mechanic::NAIL_POLISH, MemorizeSettings::Color, 0, 0);
}

void PaintSceneController::SetTrafaretsPaintingState() {
    SetState(Mechanic::TRAFARETS, MemorizeSettings::None, 0, 0);
    // Null when no stencil has been put on the nail yet.
    TargetItem = Trafaret;
    StickersFrameController->ResetMemoriedColor();
    itemsOn(NailStyle::TRAFARET);
    UIcontroller->ShowDiamondsPanel(true);
}

void PaintSceneController::ShowGradientLayer(bool show) {
    currentGameNail->ColorGradient()->Owner()->SetActive(show);
}

void PaintSceneController::UIItem_OnClick(Ref<UIItem> item) {
    if (!IsNailOpen()) return;
    // Any choice first switches the gradient off; only the GRADIENT case turns it on again,
    // through ChooseGradient.
    ControllerMask::instance->DisableCameras();
    ShowGradientLayer(false);
    switch (item->ItemType()) {
        case Mechanic::NAIL_POLISH:
        case Mechanic::SPRAY:
            // The polish, spray and glitter cases dereference the cast, so items of these types
            // must be ColorUIItem objects.
            PaintController->SetColorButton(*item.As<ColorUIItem>());
            return fingerController->StopTutorial();
        case Mechanic::NAIL_POLISH_STARS:
        case Mechanic::SPRAY_STARS:
            PaintController->SetMaterialButton(*item.As<ColorUIItem>());
            return fingerController->StopTutorial();
        case Mechanic::STICKERS:
            PaintController->ChooseBigStickers(item->GetMainSprite(), GetCurrentGameNailPosition());
            return MoveHintOn(FingerController::kDragSticker);
        case Mechanic::STONES:
            PaintController->ChooseBigStones(item->GetMainSprite(), GetCurrentGameNailPosition());
            return fingerController->StopTutorial();
        case Mechanic::GRADIENT:
            return ChooseGradient(*item);
        default:
            return;
    }
}

// The item must be a ColorUIItem, or the reference cast throws. SetGradientSprite stores the
// picture in _gradientSprite, which is read back below, so it has to run first.
void PaintSceneController::ChooseGradient(const UIItem& item) {
    PaintController->SetGradientSprite(dynamic_cast<const ColorUIItem&>(item));
    const Ref<SpriteRenderer> layer = currentGameNail->ColorGradient();
    layer->sprite = _gradientSprite;
    ShowGradientLayer(true);
    ControllerMask::instance->SetSprites({layer->Owner()});
    Gradient::ResetMasks();
}

void PaintSceneController::StartTutorial() {
    fingerController->StartTutorial(FingerController::kTapItem, kHintDelay);
}

// The old hint is stopped before the next is asked for, with its delay counted afresh from this
// event.
void PaintSceneController::MoveHintOn(int step) {
    fingerController->StopTutorial();
    fingerController->StartTutorial(step, kHintDelay);
}

void PaintSceneController::FinishOneChangedNail() {
    FinishOneNail();
    StickersFrameController->Apply();
}

void PaintSceneController::FinishOneNail() {
    // Makes a second tap on finish harmless: the first sets the choosing state, though the nail
    // itself lives on until the loupe has gone.
    if (!IsNailOpen()) return;
    currentGameNail->ActivateCollider(false);
    fingerController->StopTutorial();
    UIcontroller->HideAllPanels();
    UIcontroller->HideMechanicsElements();
    UIcontroller->ShowDiamondsPanel(false);
    PaintController->DestroySponge();
    // The stroke is ended and the frames are put on their last layer before Save, so the bake
    // finds both in their final form.
    PaintController->FinishProcess();
    ControllerMask::instance->DisableCameras();
    StickersFrameController->SetFramesFianalLayer();
    PaintController->Save();

    NailSaverOsmerCAMERA->orthographicSize = screenOsmerCameraNailOrtSize;
    NailSaverOsmerCAMERA->Owner()->SetPosition({screenOsmerCameraXOffset, screenOsmerCameraYOffset, kCameraZ});
    CopySpriteFromNailInHand();
    BackCamera();
    state = PaintSceneSate::STATE_CHOOSING;
    // Clearing the mechanic makes the next nail's polish count as a change; otherwise
    // SetPaintMecanic would skip the setup of its tools after a nail finished in polish.
    PaintingState = Mechanic::NONE;
}

void PaintSceneController::BackCamera() {
    NailSaverCAMERA->Owner()->SetEulerAngles({0, 0, 0});
    currentGameNail->UpLayersComponents(false);
    tween::Kill(lope);
    // The nail is captured by value because currentNail may already be the next one when the loupe
    // has gone, and that one must not be destroyed.
    tween::MoveY(lope, kLoupeHiddenY, kTravelSeconds).OnComplete([nail = currentNail] { Destroy(nail); });

    if (nailId <= 1) tween::Scale(currentHand, 1.f, kHandScaleSeconds);
    tween::LocalMove(currentHand, {0, backYHandPos, 0}, kHandTurnSeconds);
    tween::Rotate(currentHand, {0, 0, 0}, kHandTurnSeconds)
        .OnComplete({this, [this] {
                         UIcontroller->ShowHandElements(true);
                         backToHandButtonShaker->StopDelayStartIfInaction();
                         backToReceptionButtonShaker->PlayDelayStartIfInaction();
                     }});

    MoveCamera({0, 0}, mainCameraHandOrtSize).OnComplete({this, [this] {
                                                              GUI_CAMERA->orthographicSize = mainCameraHandOrtSize;
                                                              // Kept so that OnTapOnNail and FinishLevel can
                                                              // cancel the question before it appears.
                                                              _pendingQuestion = tween::DelayedCall(
                                                                  this, kQuestionDelay,
                                                                  {this, &PaintSceneController::AskAboutOtherNails});
                                                          }});
}

void PaintSceneController::AskAboutOtherNails() {
    UIcontroller->ShowApplyPanel(true);
    SetHandNailsTappable(true);
}

void PaintSceneController::SetHandNailsTappable(bool tappable) {
    for (const auto& nail : NailsStateController->GetGameNails()) nail->ActivateCollider(tappable);
}

void PaintSceneController::CreateArrows() {
    // Does nothing during painting, and arrows already out are not doubled when another panel
    // closes.
    if (!IsChoosing() || !arrows.empty()) return;
    for (size_t i = 0; i < listNails.size(); ++i) {
        // There must be at least as many arrow positions as nails, since at() throws beyond the
        // end.
        const Ref<SceneObject> arrow = Instantiate(arrowTemplate, arrowPositions.at(i));
        // The arrow carries the nail's own ID, which OnTapOnNail uses as an index into listNails,
        // so the IDs have to match the order in that list.
        arrow->GetComponent<Arrow>()->SetID(listNails[i]->GetComponent<GameNail>()->ID());
        // Far back, so that a finger on both picks the nail.
        arrow->SetLocalPosition({0, 0, 180});
        arrow->SetLocalEulerAngles({0, 0, 180});
        arrows.push_back(arrow);
    }
}

void PaintSceneController::OnTapOnNail(int index) {
    if (!IsChoosing()) return;
    // Changing the state first means that a second tap, on another nail or arrow, is ignored.
    state = PaintSceneSate::STATE_PAINTING;
    nailId = index;
    AudioController::PlaySound("nail_chosen");
    for (const auto& arrow : arrows) Destroy(arrow);
    // An empty list is what lets CreateArrows put out a new set after the next nail.
    arrows.clear();
    // Without this the apply panel could open over the nail just chosen and make the hand's nails
    // tappable again.
    _pendingQuestion.Kill();
    UIcontroller->ShowClearAllPanel(false);
    SetHandInPosition();
    SetHandNailsTappable(false);
}

void PaintSceneController::FinishLevel() {
    // The diamonds and the task done, which the salon pays for in coins, go to the disk in one write.
    const Prefs::OneWrite finish;
    const auto& task = _taskService->GetCurrentTask();
    // There may be no current task, and a task of another type is left as it is.
    if (task && task->Type == TaskType::PaintSalon) {
        _taskService->SetCompletedTask();
        _saveLoad->SaveProgress(_progress->Progress().Player);
    }
    // The question must not come up over the finish panel.
    _pendingQuestion.Kill();
    // The single write is still open here, as finish lives to the end of the function.
    UIcontroller->ShowFinishPanel(true);
}

void PaintSceneController::OnTextureProcess() {
    // Lets only the first event of a run through; OnTextureFinished clears the flag for the next.
    if (texturePaintingStarted) return;
    texturePaintingStarted = true;
    if (PaintController->GetProcessType() == Mechanic::CLEANER) Log::Info("Play audio");
}

void PaintSceneController::OnTextureFinished() {
    Log::Info("Stop Sound");
    texturePaintingStarted = false;
}

}  // namespace NailsPaint
