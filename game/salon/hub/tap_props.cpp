/*
 * Gives each fixed prop its own answer to a tap. The shared base receives the pointer click, drops
 * it while the prop is not interactive, and otherwise calls the prop's ClickAction. The lamp and
 * the television work through a queue that they refill once it is empty, while the cooler and the
 * flower start an animation.
 */
#include "game/salon/hub/tap_props.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/pool/object_pool.h"

using namespace engine;

ENGINE_COMPONENT(ClickActionNonDrag);
ENGINE_COMPONENT(Cooler);
ENGINE_COMPONENT(CoolerAnimationEvent);
ENGINE_COMPONENT(Lamp);
ENGINE_COMPONENT(TV);
ENGINE_COMPONENT(Flower);

namespace {
constexpr float kGrowSeconds = 2.f;
constexpr float kSwaySeconds = 1.f;
}  // namespace

void ClickActionNonDrag::Describe(Fields& fields) {
    // Each subclass calls up this chain from its own Describe; without it the sound service would
    // not be injected.
    InteractiveObject::Describe(fields);
    fields.Inject(this, &ClickActionNonDrag::Construct);
}

void ClickActionNonDrag::OnPointerClick(PointerEvent&) {
    if (_isInteractive) ClickAction();
}

void Cooler::Describe(Fields& fields) {
    ClickActionNonDrag::Describe(fields);
    fields.Required("_pool", _pool);
    fields.Required("_animator", _animator);
    fields.Required("_glassPosition", _glassPosition);
}

void Cooler::ClickAction() {
    // Only starts the pouring. The glass appears later, when the animation calls CreateGlass
    // through CoolerAnimationEvent.
    _animator->SetTrigger("FillGlass");
    _soundService->Play("SFX_water_in_cup");
}

void Cooler::CreateGlass() {
    // A glass that was drunk in front of a drawer still belongs to that drawer, which may be shut by now.
    _pool->SpawnFromPool("Glass", _glassPosition->Position())->SetParent(nullptr);
}

void CoolerAnimationEvent::Describe(Fields& fields) {
    fields.Required("_cooler", _cooler);
    // The animation's events reach these methods by name, so a renamed string has to be renamed
    // there as well.
    fields.Method("CreateGlass", this, &CoolerAnimationEvent::CreateGlass);
    fields.Method("SetInteractiveTrue", this, &CoolerAnimationEvent::SetInteractiveTrue);
    fields.Method("SetInteractiveFalse", this, &CoolerAnimationEvent::SetInteractiveFalse);
}

void Lamp::Describe(Fields& fields) {
    ClickActionNonDrag::Describe(fields);
    fields.Required("_light", _light);
    fields.Optional("_colors", _colors);
}

void Lamp::ClickAction() {
    // Read before the pop, which would make the last colour look like an empty queue. With two
    // colours, taps one and two light them, the third turns the lamp off and refills, and the
    // fourth shows the first colour again.
    _enabled = !_queue.empty();
    if (_enabled) {
        _light->color = _queue.front();
        _queue.pop_front();
    } else {
        Refill();
    }
    _light->Owner()->SetActive(_enabled);
    _soundService->PlayRandom({"SFX_lamp_click_1", "SFX_lamp_click_2"});
}

void TV::Describe(Fields& fields) {
    ClickActionNonDrag::Describe(fields);
    fields.Required("_pictures", _pictures);
}

void TV::ClickAction() {
    if (_currentPicture) _currentPicture->SetActive(false);
    // The blank turn makes no sound. _currentPicture still points at the last picture, and hiding
    // it again on the next tap does no harm.
    if (_queue.empty()) return Refill();
    _currentPicture = _queue.front();
    _queue.pop_front();
    _currentPicture->SetActive(true);
    _soundService->Play("SFX_change_background_1");
}

void Flower::Describe(Fields& fields) {
    ClickActionNonDrag::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_bouttle", _bouttle);
}

void Flower::ClickAction() {
    // The exchange marks the flower as grown on the first tap, so the bottle and the water sound
    // come only once.
    if (std::exchange(_isGrowed, true)) return Play("Click", kSwaySeconds);
    _bouttle->SetActive(true);
    Play("Grow", kGrowSeconds);
    _soundService->Play("SFX_water_in_flower");
}

void Flower::Play(const std::string& trigger, float seconds) {
    // Taps during these seconds are dropped in OnPointerClick, so a trigger is not set again in
    // the middle of a movement.
    SetInteractiveFalse();
    CallAfter(seconds, {this, &InteractiveObject::SetInteractiveTrue});
    _animator->SetTrigger(trigger);
}
