/*
 * Runs the tools of the nail table from the press to the finished job. Touching the right collider
 * starts a job: the tool stops answering to the player, is put in place by code, and raises its
 * static event once its animation time is over. The cream tube works once, the file goes home
 * after each nail, and the clippers stay at the nail until NippersStage::OnCutAllNails calls them
 * back.
 */
#include "game/salon/nails/nail_tools.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/drag/items_base.h"
#include "game/interaction/stages/progress_bars.h"
#include "game/salon/nails/hand.h"
#include "game/salon/nails/nail_stages.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::NailSalon::Cream);
ENGINE_COMPONENT(NailFile);
ENGINE_COMPONENT(Tweezers);

namespace {
constexpr float kSqueezeSeconds = 1.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr Vec2 kFileAboveNail{0.f, 0.5f};
constexpr Vec3 kFileAcross{0.f, 0.f, 90.f};
constexpr Vec3 kFileStroke{1.f, 0.f, 0.f};
constexpr float kFilingSeconds = 1.f;
constexpr float kAfterCutSeconds = 0.8f;
}  // namespace

void NailTool::Describe(Fields& fields) {
    DragItem::Describe(fields);
    fields.Inject(this, &NailTool::Construct);
}

void NailTool::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void NailTool::OnPointerDown(PointerEvent& event) {
    _soundService->Play(_pickUpSound);
    DragItem::OnPointerDown(event);
}

// A job that starts in the middle of a drag clears _isInteractive, so letting go then leaves the
// tool where the job has put it.
void NailTool::OnPointerUp(PointerEvent& event) {
    DragItem::OnPointerUp(event);
    if (_isInteractive) FlyHome(true);
}

void NailTool::FlyHome(bool isInteractiveThere) {
    ResetPointerDrag();
    ItemsBase::FlyHome(*this, _startLocalPosition, isInteractiveThere);
}

void Zelvaro::NailSalon::Cream::Describe(Fields& fields) {
    NailTool::Describe(fields);
    fields.Required("_creamVisibleInMaskObj", _creamVisibleInMaskObj);
    fields.Required("_animator", _animator);
    fields.Required("_creamTarget", _creamTarget);
    fields.Required("_hand", _hand);
}

void Zelvaro::NailSalon::Cream::OnTriggerEnter(Collider& other) {
    const auto place = other.GetComponent<CreamOnHand>();
    // Only once, or the stage would end twice and take the next one with it.
    if (!place || std::exchange(_isSqueezed, true)) return;
    // It may have been flicked past the hand, and be on its way home.
    tween::Kill(Owner());
    ProgressBarController::CompleteUnderstepStatic();
    SetInteractiveFalse();
    place->DisableSilhuette();
    Owner()->SetPosition(_creamTarget->Position());
    _animator->SetTrigger("Action");
    _creamVisibleInMaskObj->SetActive(true);
    _soundService->Play("SFX_cream_on_hand");
    _hand->SetAnimation(HandAnimation::Idle_reaction);
    // The event comes 1.5 seconds after the touch. By then the blob no longer hangs on the tube,
    // which can fly home without taking it along.
    CallAfter(kSqueezeSeconds, [this, place] {
        // Onto the hand, which is about to move.
        _creamVisibleInMaskObj->SetParent(place->Owner());
        FlyHome(false);
        OnCompleteCream();
    });
}

// OnTriggerStay calls this too, so a nail that becomes interactive while the file already rests on
// it is still taken up. The first two checks keep those repeated calls from starting a second job.
void NailFile::OnTriggerEnter(Collider& other) {
    const auto nail = other.GetComponent<NailPrepare>();
    if (!_isInteractive || _isActionStart || !nail || !nail->isInteractive()) return;
    _soundService->Play("SFX_nail_file");
    SetDeafultOrder();
    ProgressBarController::CompleteUnderstepStatic();
    nail->EnableSmoke(true);
    nail->SetActiveArrow(false);
    _isActionStart = true;
    SetInteractiveFalse();
    tween::Kill(Owner());
    // Only x and y come from the nail: one at (2, 1, 5) puts the file at (2, 1.5, 0).
    Owner()->SetPosition({Vec2(nail->Owner()->Position()) + kFileAboveNail, 0.f});
    tween::Rotate(Owner(), kFileAcross, kTurnSeconds).OnComplete([this, nail] {
        tween::PunchPosition(Owner(), kFileStroke, kFilingSeconds).OnComplete([this, nail] { Finish(nail); });
    });
}

void NailFile::Finish(Ref<NailPrepare> nail) {
    nail->SetFiled();
    _isActionStart = false;
    FlyHome(true);
    OnCompleteNailFile();
}

void Tweezers::Describe(Fields& fields) {
    NailTool::Describe(fields);
    fields.Required("_animator", _animator);
}

void Tweezers::OnEnable() {
    NailTool::OnEnable();
    NippersStage::OnCutAllNails += {this, &Tweezers::CompleteCut};
}

void Tweezers::OnDisable() {
    NailTool::OnDisable();
    NippersStage::OnCutAllNails -= {this, &Tweezers::CompleteCut};
}

void Tweezers::OnTriggerEnter(Collider& other) {
    const auto nail = other.GetComponent<NailPrepare>();
    if (_isInteractive && nail && !nail->IsTrimmed()) StartRoutine(Cut(nail));
}

Routine Tweezers::Cut(Ref<NailPrepare> nail) {
    _soundService->Play("SFX_nail_cutting");
    ResetPointerDrag();
    SetInteractiveFalse();
    _animator->SetTrigger("Clipper");
    ProgressBarController::CompleteUnderstepStatic();
    tween::Kill(Owner());
    Owner()->SetPosition(nail->TweezersPosition()->Position());
    // The clippers face the nail from the other side: a nail turned by 30 degrees gives 210.
    tween::Rotate(Owner(), {0.f, 0.f, nail->BadNail()->EulerAngles().z + 180.f}, kTurnSeconds);
    co_await Seconds(kTurnSeconds);
    nail->SetTrimmedNails();
    co_await Seconds(kAfterCutSeconds);
    // This must come before the event. A listener may answer the last cut with OnCutAllNails, and
    // CompleteCut then sends the clippers home locked; in the other order they would be unlocked
    // again.
    SetInteractiveTrue();
    OnCutNail();
}
