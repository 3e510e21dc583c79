/*
 * Turns a doll left at a mini-game's door into a scene change. A collider that enters the trigger
 * claims the door, the drag release of that same doll starts the timer, and Update fills the ring
 * until it asks the button to switch. A click on the button is the shorter way, and its handler
 * gives the doll's id to the character provider. Leaving the trigger undoes the wait and frees the
 * door. CharacterTransitionSaver reads the door's doll and writes its id to the prefs.
 */
#include "game/salon/hub/scene_transition.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/features/attention/scaling.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/drag_item.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::BeautySalonRework::SceneTransition);
ENGINE_COMPONENT(SceneData);
ENGINE_COMPONENT(CharacterTransitionSaver);

namespace {
constexpr float kButtonSeconds = 0.5f;
constexpr const char* kWaitingSound = "SFX_ui_time_play_button";
}  // namespace

namespace Zelvaro::BeautySalonRework {

void SceneTransition::Describe(Fields& fields) {
    fields.Required("_roundFill", _roundFill);
    fields.Required("_transisionButton", _transisionButton);
    fields.Required("_targetPosition", _targetPosition);
    fields.Required("_loadPosition", _loadPosition);
    fields.Required("_tutorial", _tutorial);
    fields.Optional("_timeToSwitchScene", _timeToSwitchScene);
    fields.Inject(this, &SceneTransition::Construct);
}

void SceneTransition::Construct(Ref<ISoundService> soundService, Ref<ICharacterProvider> characterProvider) {
    _soundService = soundService;
    _characterProvider = characterProvider;
}

// OnClickUpStatic is shared by the drag items, so an enabled door also hears releases that are not
// meant for it, and StartWaiting has to pick out its own doll. OnDisable must take off the same
// two handlers.
void SceneTransition::OnEnable() {
    DragItem::OnClickUpStatic += {this, &SceneTransition::StartWaiting};
    _transisionButton->OnClick += {this, &SceneTransition::SendDollAhead};
}

void SceneTransition::OnDisable() {
    DragItem::OnClickUpStatic -= {this, &SceneTransition::StartWaiting};
    _transisionButton->OnClick -= {this, &SceneTransition::SendDollAhead};
}

void SceneTransition::Update() {
    if (!_isChtacterPointerUp || !_randomCharacter) return;
    // DisableAction halts this count without clearing it; only the doll's exit sets it back to
    // zero. With the default of 4 seconds the ring is a quarter full after 1 second, and the
    // switch is due on the first frame past 4.
    _timer += Time::Delta();
    _roundFill->SetFillAmount(_timer / _timeToSwitchScene);
    if (_timer > _timeToSwitchScene && !_isSceneSwitching) _transisionButton->SwitchScene();
}

void SceneTransition::OnTriggerEnter(Collider& other) {
    // OnTriggerStay comes here too, so a doll already standing inside is taken as soon as the door
    // is enabled or the doll before her has left.
    if (IsEnabled() && !_randomCharacter) _randomCharacter = other.GetComponent<::RandomCharacter>();
}

void SceneTransition::OnTriggerExit(Collider& other) {
    // Another doll passing through must not reset the wait of the one that claimed the door.
    if (!_randomCharacter || _randomCharacter->Owner() != other.Owner()) return;
    _randomCharacter = nullptr;
    DisableAction();
    _timer = 0.f;
    _roundFill->SetFillAmount(0.f);
    if (std::exchange(_soundPlayed, false)) _soundService->Stop(kWaitingSound);
}

void SceneTransition::EnableAction() {
    _isChtacterPointerUp = true;
    _transisionButton->SetEnabled(true);
    // A shrink that is still running would pull the same scale against the growth.
    _scaleOff.Kill();
    _scaleOn = tween::Scale(_transisionButton->Owner(), {1.f, 1.f, 0.f}, kButtonSeconds).SetEase(Ease::Linear);
}

void SceneTransition::DisableAction() {
    _isChtacterPointerUp = false;
    // It can still be hit while it shrinks, when there may be no doll to take along.
    _transisionButton->SetEnabled(false);
    _scaleOn.Kill();
    _scaleOff.Kill();
    _scaleOff = tween::Scale(_transisionButton->Owner(), 0.f, kButtonSeconds).SetEase(Ease::Linear);
}

void SceneTransition::SetSctiveTutorial(bool isShown) {
    _tutorial->SetActive(isShown);
}

void SceneTransition::StartWaiting(Ref<SceneObject> released) {
    if (!_randomCharacter || _randomCharacter->Owner() != released) return;
    // A doll dropped again without leaving the trigger keeps her elapsed time, and the flag keeps
    // the sound from starting twice.
    if (!std::exchange(_soundPlayed, true)) _soundService->Play(kWaitingSound);
    _isChtacterPointerUp = true;
    SetSctiveTutorial(false);
}

void SceneTransition::SendDollAhead() {
    // The timer stays past its limit after the switch, so without this flag Update would ask for
    // it again on the next frame.
    _isSceneSwitching = true;
    if (_randomCharacter) _characterProvider->SetTransitionCharacterId(_randomCharacter->UniqID());
    _soundService->Stop(kWaitingSound);
}

}  // namespace Zelvaro::BeautySalonRework

void SceneData::Describe(Fields& fields) {
    fields.Required("_sceneTransitions", _sceneTransitions);
}

void CharacterTransitionSaver::Describe(Fields& fields) {
    fields.Required("_sceneTransition", _sceneTransition);
    fields.Required("_uISceneSwitcherOnClick", _uISceneSwitcherOnClick);
    fields.Optional("_buttonPulsation", _buttonPulsation);
}

void CharacterTransitionSaver::OnEnable() {
    _uISceneSwitcherOnClick->OnClick += {this, &CharacterTransitionSaver::StoreDoll};
}

void CharacterTransitionSaver::OnDisable() {
    _uISceneSwitcherOnClick->OnClick -= {this, &CharacterTransitionSaver::StoreDoll};
}

void CharacterTransitionSaver::OnPointerClick(PointerEvent&) {
    const auto doll = _sceneTransition->RandomCharacter();
    if (!doll) return;
    Log::Info(fmt::format("Doll {} goes through the door", doll->UniqID()));
    if (_buttonPulsation) _buttonPulsation->StartScale();
    StoreDoll();
}

void CharacterTransitionSaver::StoreDoll() {
    // Reached both from the switcher's OnClick and from OnPointerClick. Both write one key, so a
    // second call for the same doll changes nothing.
    if (const auto doll = _sceneTransition->RandomCharacter())
        Prefs::SetInt("CurrentCharacterBeautySalon", doll->UniqID());
}
