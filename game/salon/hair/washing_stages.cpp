/*
 * Runs the hair-washing stages, which count a shared event until a goal is met. While a stage is
 * active, Count adds one per event, moves the bar and then either ends the stage through
 * OnEnableNextStage or calls OnProgress. ForgivingStage uses OnProgress to restart a rest timer,
 * which ends the stage and completes the remaining objects by itself. The concrete stages supply
 * the event, the goal and what finishing the work means.
 */
#include "game/salon/hair/washing_stages.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/panels/panel_move.h"
#include "game/interaction/stages/progress_bars.h"
#include "game/salon/care/customer.h"
#include "game/salon/hair/hair_props.h"

using namespace engine;

ENGINE_COMPONENT(ShowerState);
ENGINE_COMPONENT(ShampooState);
ENGINE_COMPONENT(FanState);
ENGINE_COMPONENT(CurlersState);

namespace {
constexpr float kGoodEnough = 0.5f;
constexpr float kRestSeconds = 2.f;
constexpr float kFoamNeeded = 0.9f;
}  // namespace

void StageWithProgressBar::Describe(Fields& fields) {
    StageWithInstrumentPanel::Describe(fields);
    fields.Required("_progressBarStandart", _progressBarStandart);
}

void StageWithProgressBar::EnableAction(bool enable) {
    StageWithInstrumentPanel::EnableAction(enable);
    if (enable) {
        _progressBarStandart->ShowPanel();
        _progressBarStandart->ResetProgress();
    } else {
        _progressBarStandart->HidePanel();
    }
}

void CountingStage::Count() {
    // The event belongs to no single stage, so a component that is enabled but not running hears
    // it too and must not count it.
    if (!_isActive) return;
    ++_count;
    OnCounted();
    // The cast keeps the division fractional: the third of 8 drops gives 3 / 8 = 0.375.
    _progressBarStandart->ShowProgress(float(_count) / Goal());
    if (float(_count) >= Goal()) {
        OnEnableNextStage();
    } else {
        OnProgress();
    }
}

void ForgivingStage::EnableAction(bool enable) {
    // Stopped on enabling and on disabling alike, so that a timer left from before cannot end the
    // stage later.
    _autoCompleteRoutine.Stop();
    CountingStage::EnableAction(enable);
}

void ForgivingStage::OnProgress() {
    // Count hands the bar its new share before this call. A reading of exactly 0.5 is enough to
    // start the timer.
    if (_progressBarStandart->GeProgress() < kGoodEnough) return;
    // A further counted event replaces the pending timer, so it fires only after two seconds
    // without one.
    _autoCompleteRoutine.Stop();
    _autoCompleteRoutine = CallAfter(kRestSeconds, [this] {
        OnEnableNextStage();
        FinishTheWork();
    });
}

ShowerState::ShowerState() : ForgivingStage(Drop::OnEnableDrop) {}

void ShowerState::Describe(Fields& fields) {
    ForgivingStage::Describe(fields);
    fields.Required("_drops", _drops);
    fields.Optional("_bubbles", _bubbles);
    fields.Required("_mask", _mask);
    fields.Inject(this, &ShowerState::Construct);
}

void ShowerState::Construct(Ref<ICharacterProvider> characterProvider) {
    _characterProvider = characterProvider;
}

void ShowerState::Awake() {
    // Out of an earlier shower's reach: a drop that is wet already would never be counted here.
    for (const auto& drop : _drops) drop->Owner()->SetActive(false);
}

void ShowerState::EnableAction(bool enable) {
    ForgivingStage::EnableAction(enable);
    if (enable) {
        for (const auto& drop : _drops) drop->Owner()->SetActive(true);
        _mask->sprite = Customer(_characterProvider).Hair().at(0)->sprite;
    } else {
        // The foam list is optional. A shower without foam has an empty one, and this loop does
        // nothing.
        for (const auto& foam : _bubbles) foam->DisableBubble();
    }
}

void ShowerState::FinishTheWork() {
    for (const auto& drop : _drops) drop->EnableDrop();
}

ShampooState::ShampooState() : ForgivingStage(Bubbles::OnEnterShampoo) {}

void ShampooState::Describe(Fields& fields) {
    ForgivingStage::Describe(fields);
    fields.Required("_panel", _panel);
    fields.Required("_bubbles", _bubbles);
}

void ShampooState::EnableAction(bool enable) {
    ForgivingStage::EnableAction(enable);
    if (enable) {
        _panel->ShowPanel();
    } else {
        _panel->HidePanel(false);
    }
}

float ShampooState::Goal() const {
    // Not a whole number as a rule: 15 patches of foam give about 13.5, so the 14th ends the
    // stage.
    return kFoamNeeded * float(_bubbles.size());
}

void ShampooState::FinishTheWork() {
    for (const auto& foam : _bubbles) foam->ActiveBubble();
}

FanState::FanState() : ForgivingStage(Drop::OnDisableDrop) {}

void FanState::Describe(Fields& fields) {
    ForgivingStage::Describe(fields);
    fields.Required("_drops", _drops);
    fields.Inject(this, &FanState::Construct);
}

void FanState::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

void FanState::OnCounted() {
    // Even when that first drop is the last.
    if (_count == 1) _soundService->Play("SFX_dryer_loop");
}

void FanState::FinishTheWork() {
    for (const auto& drop : _drops) drop->DisableDrop();
}

CurlersState::CurlersState() : CountingStage(CurlersSilhuette::OnSetCulers) {}

void CurlersState::Describe(Fields& fields) {
    CountingStage::Describe(fields);
    fields.Required("_curlersSilhuettes", _curlersSilhuettes);
}

void CurlersState::EnableAction(bool enable) {
    CountingStage::EnableAction(enable);
    // Disabling leaves the places as they are, so the objects stay visible after the stage.
    if (!enable) return;
    for (const auto& place : _curlersSilhuettes) place->Owner()->SetActive(true);
}
