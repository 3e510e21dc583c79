/*
 * Runs face care as a chain of stages. Initialize finds the customer's face and subscribes to
 * tools and parts; EnableAction(true) then opens a stage, events drive it, and OnEnableNextStage
 * asks for the one after. Subscriptions made in Initialize stay while other stages play, so the
 * handlers that end those stages check _isActive first. A stage also tells the progress bar how
 * many steps it has, and these are completed by the stage or, for cucumber, by the slice itself.
 */
#include "game/salon/face/face_stages.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/sound_service.h"
#include "game/house/switching/scene_switcher.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/stages/progress_bars.h"
#include "game/painting/masks/controller_mask.h"
#include "game/salon/care/customer.h"
#include "game/salon/face/face_parts.h"
#include "game/salon/face/face_tools.h"

using namespace engine;

ENGINE_COMPONENT(BubblesStage);
ENGINE_COMPONENT(TowelStage);
ENGINE_COMPONENT(BrushStage);
ENGINE_COMPONENT(VegetablesStage);
ENGINE_COMPONENT(SpongeStage);
ENGINE_COMPONENT(Zelvaro::FaceCare::CreamStage);
ENGINE_COMPONENT(SmearStage);

namespace {
constexpr int kEyes = 2;
constexpr float kCucumberRestSeconds = 1.f;
constexpr float kSliceFloorY = -7.f;
constexpr float kSliceFallSeconds = 2.f;
constexpr float kRubbingDelaySeconds = 0.1f;
constexpr float kHintSeconds = 5.f;
constexpr float kHintRepeats = 2.f;
}  // namespace

template <class Stage>
void FaceStage<Stage>::Describe(Fields& fields) {
    Stage::Describe(fields);
    fields.Inject(this, &FaceStage::Construct);
}

template <class Stage>
void FaceStage<Stage>::Construct(Ref<ISoundService> soundService, Ref<ICharacterProvider> characterProvider) {
    _soundService = soundService;
    _characterProvider = characterProvider;
}

// Overrides have to call this first, since they reach into _doll straight away.
template <class Stage>
void FaceStage<Stage>::Initialize() {
    const Customer customer(_characterProvider);
    _doll = customer->GetComponent<DollFaceCare>();
}

// The member bodies live in this source file, so each base that a stage is built on must be
// instantiated here for other sources to link against.
template class FaceStage<StageBase>;
template class FaceStage<StageWithInstrumentPanel>;

void SingleStepStage::EnableAction(bool enable) {
    FaceToolStage::EnableAction(enable);
    if (enable) {
        ProgressBarController::SetUnderstepsStatic(1);
    } else {
        // The step is filled as the stage is switched off, not when Finish asks for the next one.
        ProgressBarController::CompleteUnderstepStatic();
    }
}

void SingleStepStage::Finish() {
    // Blob and mask events can arrive while another stage is playing, and must not skip that one.
    if (_isActive) OnEnableNextStage();
}

void BubblesStage::Initialize() {
    SingleStepStage::Initialize();
    for (const auto& blob : _doll->Bubbles()) blob->OnActivateBubble += {this, &BubblesStage::Count};
}

void BubblesStage::Count() {
    if (++_countOfActivatedBubbles >= std::ssize(_doll->Bubbles())) Finish();
}

void TowelStage::Initialize() {
    SingleStepStage::Initialize();
    for (const auto& blob : _doll->Bubbles()) blob->OnDeactivateBubble += {this, &TowelStage::Count};
}

void TowelStage::Count() {
    // The count serves to start the wiping sound once, on the first blob.
    if (++_countOfDeactivatedBubbles == 1) _soundService->Play("SFX_napkin_loop");
    // By what is left rather than by the count: the loofah can be caught on its way out, and lather a wiped spot again.
    if (std::ranges::none_of(_doll->Bubbles(), [](const auto& blob) { return blob->IsActive(); })) Finish();
}

void FaceMaskStage::Describe(Fields& fields) {
    SingleStepStage::Describe(fields);
    fields.Required("_controllerMask", _controllerMask);
}

void FaceMaskStage::Initialize() {
    SingleStepStage::Initialize();
    // The mask is on the customer's face, so it is handed over here, after the base has found her.
    _controllerMask->SetSprites({_doll->_faceMask->Owner()});
    _controllerMask->OnComplete += {this, &FaceMaskStage::Finish};
}

void FaceMaskStage::PrepareMask() {
    _controllerMask->EnableAction();
    // The pause has to follow EnableAction, so that the cameras are left off until the tool is
    // picked up.
    PauseWiping();
}

void FaceMaskStage::ResumeWiping() {
    _controllerMask->EnableCameras();
}

void FaceMaskStage::PauseWiping() {
    _controllerMask->DisableCameras();
}

void BrushStage::Describe(Fields& fields) {
    FaceMaskStage::Describe(fields);
    fields.Required("_brudsh", _brudsh);
}

void BrushStage::Initialize() {
    FaceMaskStage::Initialize();
    // Hidden until the brush is first taken; OnBrushTaken shows it.
    _doll->_faceMask->Owner()->SetActive(false);
    _brudsh->OnClickDown += {this, &BrushStage::OnBrushTaken};
    _brudsh->OnClickUpBrush += {this, &BrushStage::PauseWiping};
}

void BrushStage::EnableAction(bool enable) {
    FaceMaskStage::EnableAction(enable);
    if (enable) {
        PrepareMask();
    } else {
        PauseWiping();
    }
}

void BrushStage::OnBrushTaken() {
    _soundService->Play("SFX_take_brush");
    _doll->_faceMask->Owner()->SetActive(true);
    ResumeWiping();
}

void VegetablesStage::Describe(Fields& fields) {
    FaceToolStage::Describe(fields);
    fields.Required("_vegetables", _vegetables);
}

void VegetablesStage::Initialize() {
    FaceToolStage::Initialize();
    for (const auto& slice : _vegetables) slice->OnEnterEyeArea += {this, &VegetablesStage::OnSliceStuck};
}

void VegetablesStage::EnableAction(bool enable) {
    FaceToolStage::EnableAction(enable);
    if (!enable) return;
    _doll->_characterAnimatorController->SetAnimation(AnimatorParameters::IdleCloseEyes);
    _doll->_leftEyeArea->SetActive(true);
    _doll->_rightEyeArea->SetActive(true);
    // Each slice completes one of these two steps itself, in Vegetable::OnTriggerEnter. The first
    // one also ends the stage through OnSliceStuck, so the second step may stay open.
    ProgressBarController::SetUnderstepsStatic(kEyes);
}

void VegetablesStage::OnSliceStuck() {
    if (_isActive) OnEnableNextStage();
}

void SpongeStage::Describe(Fields& fields) {
    FaceMaskStage::Describe(fields);
    fields.Required("_vegetables", _vegetables);
    fields.Required("_sponge", _sponge);
}

void SpongeStage::Initialize() {
    FaceMaskStage::Initialize();
    _sponge->OnClickDown += {this, &SpongeStage::OnSpongeTaken};
    _sponge->OnClickUp += {this, &SpongeStage::PauseWiping};
}

void SpongeStage::EnableAction(bool enable) {
    FaceMaskStage::EnableAction(enable);
    if (!enable) return;
    _doll->_characterAnimatorController->SetAnimation(AnimatorParameters::IdleOpenEyes);
    // A sponge that is not interactive raises no events, so wiping cannot resume before the
    // delayed call has prepared the mask.
    _sponge->SetInteractiveFalse();
    CallAfter(kCucumberRestSeconds, [this] {
        DropSlices();
        PrepareMask();
        _sponge->SetInteractiveTrue();
        MovePanel();
    });
}

void SpongeStage::DropSlices() {
    for (const auto& slice : _vegetables) {
        const auto object = slice->Owner();
        // A stuck slice is a child of the eye it touched. Once detached, it can stay visible while
        // it falls, even though the eye areas are switched off right after the loop.
        object->SetParent(nullptr);
        // The callback keeps its own reference to the object, because the loop has moved on long
        // before the two seconds are over.
        tween::MoveY(object, kSliceFloorY, kSliceFallSeconds).OnComplete([object] { object->SetActive(false); });
    }
    // An eye that got no slice would keep its ring for the rest of the visit.
    _doll->_leftEyeArea->SetActive(false);
    _doll->_rightEyeArea->SetActive(false);
}

void SpongeStage::OnSpongeTaken() {
    _soundService->Play("SFX_take_napkin");
    ResumeWiping();
}

namespace Zelvaro::FaceCare {

void CreamStage::Describe(Fields& fields) {
    FaceToolStage::Describe(fields);
    fields.Optional("_countOfAreas", _countOfAreas);
}

void CreamStage::EnableAction(bool enable) {
    FaceToolStage::EnableAction(enable);
    if (!enable) return;
    ProgressBarController::SetUnderstepsStatic(_countOfAreas);
    for (const auto& spot : _doll->_creamAreas) spot->Owner()->SetActive(true);
}

void CreamStage::Smear() {
    ProgressBarController::CompleteUnderstepStatic();
    // With three areas the first two dabs fill a step each, and the third also asks for the next
    // stage.
    if (++_completedAreas >= _countOfAreas) OnEnableNextStage();
}

}  // namespace Zelvaro::FaceCare

void SmearStage::Describe(Fields& fields) {
    FaceStage::Describe(fields);
    fields.Required("_finger", _finger);
    fields.Optional("_countOfSmearAreas", _countOfSmearAreas);
}

void SmearStage::OnEnable() {
    Smear::OnCompleteSmear += {this, &SmearStage::Count};
}

void SmearStage::OnDisable() {
    Smear::OnCompleteSmear -= {this, &SmearStage::Count};
}

void SmearStage::EnableAction(bool enable) {
    // The base EnableAction is not called here, so the flag is set by hand. Being switched off
    // ends the visit and loads the salon scene, with no rubbing set up.
    _isActive = enable;
    if (!enable) {
        SceneSwitcher::LoadScene(Scenes::BeautySalonRework);
        return;
    }
    ProgressBarController::SetUnderstepsStatic(_countOfSmearAreas);
    CallAfter(kRubbingDelaySeconds, {this, &SmearStage::InviteRubbing});
    CallAfter(kHintSeconds, {_finger, &Zelvaro::Finger::Hide});
}

void SmearStage::InviteRubbing() {
    // Cream::OnAnimationEnd left the dabs closed to touch; this opens them. The hint below needs
    // at least one dab, as at(0) throws on an empty list.
    for (const auto& smear : _doll->_smears) smear->SetInteractiveTrue();
    _finger->Owner()->SetPosition(_doll->_smears.at(0)->Owner()->Position());
    _finger->ShowRepeatly(FingerAnimation::SwipeRight_Left, kHintRepeats);
}

void SmearStage::Count() {
    if (++_completedSmear >= _countOfSmearAreas) {
        _finger->Hide();
        OnEnableNextStage();
    }
    ProgressBarController::CompleteUnderstepStatic();
}
