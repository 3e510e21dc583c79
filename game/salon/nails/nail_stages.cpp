/*
 * Leads the nail salon from one stage to the next and then on to painting. The controller keeps
 * one stage enabled at a time; a stage that is finished raises the shared OnEnableNextStage, and
 * the controller answers by switching that stage off and the next one on. Stages with a tool slide
 * its panel in and wait for the tool's work to be done, while the last rubbing of the cream has no
 * panel and listens to the cream itself.
 */
#include "game/salon/nails/nail_stages.h"

#include "engine/assets/fields.h"
#include "game/house/switching/scene_switcher.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/stages/progress_bars.h"
#include "game/salon/nails/hand.h"
#include "game/salon/nails/nail_tools.h"

using namespace engine;

ENGINE_COMPONENT(NailSalonController);
ENGINE_COMPONENT(NailSceneSwitcher);
ENGINE_COMPONENT(Zelvaro::NailSalon::CreamStage);
ENGINE_COMPONENT(NailFileStage);
ENGINE_COMPONENT(NippersStage);
ENGINE_COMPONENT(SmearCreamStage);

namespace {
// The stages' ends are decided by the hand's list and by _nailPrepares, not by this number, so a
// change to those lists needs the same change here.
constexpr int kNails = 5;
constexpr float kPanelSeconds = 1.f;
constexpr float kHandShift = 3.f;
constexpr float kHandShiftSeconds = 0.5f;
constexpr float kHintDelaySeconds = 2.f;
constexpr float kHintRepeats = 2.f;
}  // namespace

void NailSalonController::Describe(Fields& fields) {
    fields.Required("_stage", _stage);
}

void NailSalonController::OnEnable() {
    StageBase::OnEnableNextStage += {this, &NailSalonController::EnableNextStage};
}

void NailSalonController::OnDisable() {
    StageBase::OnEnableNextStage -= {this, &NailSalonController::EnableNextStage};
}

void NailSalonController::EnableNextStage() {
    // The last stage is switched off too, before the level is reported complete.
    _stage.at(currentMasseurItemIndex)->EnableAction(false);
    if (currentMasseurItemIndex + 1 < std::ssize(_stage)) {
        // The index moves before the new stage is enabled, so it is already right if that stage
        // reports back at once. With three stages, index 1 goes on to 2, and index 2 ends the
        // level.
        _stage[++currentMasseurItemIndex]->EnableAction(true);
    } else {
        OnCompleteLevel();
    }
}

void NailSceneSwitcher::OnEnable() {
    NailSalonController::OnCompleteLevel += {this, &NailSceneSwitcher::GoPainting};
}

void NailSceneSwitcher::OnDisable() {
    NailSalonController::OnCompleteLevel -= {this, &NailSceneSwitcher::GoPainting};
}

void NailSceneSwitcher::GoPainting() {
    SceneSwitcher::LoadScene(Scenes::Paint);
}

void NailToolStage::Describe(Fields& fields) {
    fields.Required(_panelField, _panel);
    fields.Required("_targetPoint", _targetPoint);
}

void NailToolStage::EnableAction(bool enable) {
    _isActive = enable;
    // A slide still under way would fight the new one over the panel's position.
    tween::Kill(_panel);
    const Tween slide = tween::Move(_panel, enable ? _targetPoint->Position() : _panelStartPosition, kPanelSeconds);
    // A stage being switched off only sends its panel back; the progress bar then belongs to the
    // stage that follows.
    if (!enable) return;
    ProgressBarController::SetUnderstepsStatic(_understeps);
    Begin(slide);
}

void NailToolStage::OnWorkDone() {
    // The tools' events are static and can be raised during another stage, and only the active one
    // may move the controller on.
    if (_isActive) OnEnableNextStage();
}

Zelvaro::NailSalon::CreamStage::CreamStage() : NailToolStage("_creamPanel", Cream::OnCompleteCream, 1) {}

void Zelvaro::NailSalon::CreamStage::Describe(Fields& fields) {
    NailToolStage::Describe(fields);
    fields.Required("_creamOnHand", _creamOnHand);
}

void Zelvaro::NailSalon::CreamStage::Begin(Tween) {
    // The outline flashes at once, without waiting for the panel.
    _creamOnHand->EnableSilhuette();
}

NailFileStage::NailFileStage() : NailToolStage("_nailFilePanel", Hand::OnCompleteNailFile, kNails) {}

void NailFileStage::Describe(Fields& fields) {
    NailToolStage::Describe(fields);
    fields.Required("_hand", _hand);
}

void NailFileStage::Begin(Tween arrival) {
    // The hand waits for the panel. With 1 second of sliding and 1 second of posing, the first
    // nail takes the file about 2 seconds after the stage begins.
    arrival.OnComplete({this, [this] { _hand->ActivateNailFill(0); }});
}

NippersStage::NippersStage() : NailToolStage("_tweezersPanel", Tweezers::OnCutNail, kNails) {}

void NippersStage::Describe(Fields& fields) {
    NailToolStage::Describe(fields);
    fields.Required("_nailPrepares", _nailPrepares);
}

void NippersStage::OnWorkDone() {
    // The nail just cut must already count as trimmed here, or the arrow would go back to it. Of
    // five nails, the first four cuts move the arrow and the fifth ends the stage.
    if (PointAtLongNail()) return;
    OnCutAllNails();
    NailToolStage::OnWorkDone();
}

bool NippersStage::PointAtLongNail() {
    // Nails may be cut in any order; the arrow goes to the first in the list that is still long.
    // An empty list counts as finished.
    const auto nail = std::ranges::find_if(_nailPrepares, [](const auto& each) { return !each->IsTrimmed(); });
    if (nail == _nailPrepares.end()) return false;
    (*nail)->ShowArrow();
    return true;
}

void SmearCreamStage::Describe(Fields& fields) {
    fields.Required("_hand", _hand);
    fields.Required("_creamOnHand", _creamOnHand);
    fields.Required("_finger", _finger);
}

void SmearCreamStage::OnEnable() {
    _creamOnHand->Wiped += {this, &SmearCreamStage::Finish};
}

void SmearCreamStage::OnDisable() {
    // The cream is a separate object and may be gone before this stage is disabled.
    if (_creamOnHand) _creamOnHand->Wiped -= {this, &SmearCreamStage::Finish};
}

void SmearCreamStage::EnableAction(bool enable) {
    _isActive = enable;
    if (!enable) return;
    tween::MoveX(_hand, _hand->Position().x + kHandShift, kHandShiftSeconds);
    _creamOnHand->EnableSmear();
    _hint = CallAfter(kHintDelaySeconds, {this, &SmearCreamStage::ShowHint});
}

void SmearCreamStage::ShowHint() {
    // The place is read now, since the hand has shifted after the stage began.
    _finger->Owner()->SetPosition(_creamOnHand->Owner()->Position());
    _finger->ShowRepeatly(FingerAnimation::SwipeRight_Left, kHintRepeats);
}

void SmearCreamStage::Finish() {
    // Rubbing can be over within about 1 second, before the hint's delay of 2 has passed, and the
    // finger would then point at cream that is gone.
    _hint.Stop();
    OnEnableNextStage();
}
