/*
 * Implements the tools of the hair salon and the buttons that go with them. Tools act on the props
 * through trigger contacts: the shower wets drops and removes foam, the dryer blows drops away,
 * and a curler remembers the free place beneath it until it is let go. Action and StopAction
 * switch the effects of the shower and the dryer. Choosing a bottle goes through a static event,
 * so the bottles need no references to one another.
 */
#include "game/salon/hair/hair_tools.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/salon/care/customer.h"
#include "game/salon/hair/hair_props.h"

using namespace engine;

ENGINE_COMPONENT(Shower);
ENGINE_COMPONENT(Shampoo);
ENGINE_COMPONENT(UIShampoo);
ENGINE_COMPONENT(Fan);
ENGINE_COMPONENT(TrailWind);
ENGINE_COMPONENT(Curlers);
ENGINE_COMPONENT(Zelvaro::HairSalon::Brush);
ENGINE_COMPONENT(OkButton);

namespace {
constexpr const char* kDryerRunning = "Idle";
constexpr float kWindReach = 2.f;
constexpr float kCurlerFallDistance = 20.f;
constexpr float kCurlerFallSeconds = 1.f;
}  // namespace

void Shower::Describe(Fields& fields) {
    ItemsBase::Describe(fields);
    fields.Required("_showerPS", _showerPS);
    fields.Required("_drops", _drops);
}

void Shower::OnTriggerEnter(Collider& other) {
    if (const auto foam = other.GetComponent<Bubbles>()) foam->DisableBubble();
    // Drop itself ignores a second wetting, so the spray may pass over the same one repeatedly.
    if (const auto drop = other.GetComponent<Drop>()) {
        _drops->Play();
        drop->EnableDrop();
    }
}

void Shower::Action() {
    _showerPS->Play();
}

void Shower::StopAction() {
    _showerPS->Stop();
}

void Shampoo::OnEnable() {
    ItemsBase::OnEnable();
    UIShampoo::OnClick += {this, &Shampoo::MakeWayFor};
}

void Shampoo::OnDisable() {
    ItemsBase::OnDisable();
    UIShampoo::OnClick -= {this, &Shampoo::MakeWayFor};
}

void Shampoo::MakeWayFor(Ref<Shampoo> chosen) {
    // The chosen bottle hears the event too, as it was switched on just before, and must not put
    // itself away.
    if (chosen != this) Owner()->SetActive(false);
}

void UIShampoo::Describe(Fields& fields) {
    fields.Required("_shampoo", _shampoo);
}

void UIShampoo::OnPointerClick(PointerEvent&) {
    _shampoo->Owner()->SetActive(true);
    OnClick(_shampoo);
}

void Fan::Describe(Fields& fields) {
    ItemsBase::Describe(fields);
    fields.Required("_drops", _drops);
    fields.Required("_animator", _animator);
    fields.Required("_fanPS", _fanPS);
    fields.Inject(this, &Fan::Construct);
}

void Fan::Construct(Ref<ICharacterProvider> characterProvider) {
    _characterProvider = characterProvider;
}

void Fan::OnTriggerEnter(Collider& other) {
    if (const auto drop = other.GetComponent<Drop>()) {
        _drops->Stop();
        drop->DisableDrop();
    }
    // The same trigger that reports the dye brush marks the hair here: the drying pose lasts while
    // the dryer is inside it.
    if (other.GetComponent<BrushArea>())
        Customer(_characterProvider).Poses()->SetAnimation(AnimatorParameters::HairDrying);
}

void Fan::OnTriggerExit(Collider& other) {
    // Leaving the scene with the dryer in her hair ends the overlap too, by when she has gone.
    if (!other.GetComponent<BrushArea>() || _characterProvider->CharacterCount() == 0) return;
    Customer(_characterProvider).Poses()->SetAnimation(AnimatorParameters::IdleOpenEyes);
}

void Fan::Action() {
    _animator->SetBool(kDryerRunning, true);
    _fanPS->Play();
}

void Fan::StopAction() {
    _animator->SetBool(kDryerRunning, false);
    _fanPS->Stop();
}

void TrailWind::Describe(Fields& fields) {
    fields.Required("_child", _child);
    fields.Optional("_delay", _delay);
    fields.Optional("frequency", frequency);
    fields.Optional("magnitude", magnitude);
    fields.Optional("speed", speed);
}

void TrailWind::Update() {
    const float x = Owner()->LocalPosition().x;
    // The timer is not reset, so the delay holds back just the first run and later ones follow at
    // once.
    if (_timer < _delay) {
        // Past 2 units from the start the streak begins again. With the default speed of 0.01 a
        // frame, that takes about 200 frames.
        _timer += Time::Delta();
    } else if (std::abs(x - pos.x) > kWindReach) {
        Owner()->SetLocalPosition(pos);
        // Without this the trail would draw a line across the jump back to the start.
        _child->Clear();
    } else {
        Owner()->SetLocalPosition({x + speed, pos.y + magnitude * std::sin(Time::Now() * frequency), 0.f});
    }
}

void Curlers::Describe(Fields& fields) {
    ItemsBase::Describe(fields);
    fields.Required("_hair", _hair);
    fields.Method("MoveDown", this, &Curlers::MoveDown);
}

void Curlers::OnPointerUp(PointerEvent& event) {
    // Forgotten first: the last curler ends the stage, which lets go of every tool, this one included.
    const auto place = std::exchange(_curlersSilhuette, nullptr);
    if (_isInteractive && place && !place->IsBuisy()) {
        SetDeafultOrder();
        // Set before the base class handles the release at the end, so that it finds a placed
        // curler no longer due to go back.
        _moveBackToPanel = false;
        Owner()->SetParent(nullptr);
        SetInteractiveFalse();
        Owner()->SetPosition(place->Owner()->Position());
        Owner()->SetRotation(place->Owner()->Rotation());
        _hair->SetActive(true);
        // Raises OnSetCulers while the place still counts as free. If that leads to another
        // release of this curler, the emptied _curlersSilhuette is what prevents a second placing.
        place->SetBuisy();
        place->Owner()->SetActive(false);
    }
    ItemsBase::OnPointerUp(event);
}

void Curlers::OnTriggerEnter(Collider& other) {
    const auto place = other.GetComponent<CurlersSilhuette>();
    // A free place entered later replaces the one remembered before.
    if (place && !place->IsBuisy()) _curlersSilhuette = place;
}

void Curlers::OnTriggerStay(Collider& other) {
    // Over two places at once, A and then B, the curler remembers B. Leaving B clears it, and as A
    // sends no new enter event, this picks A up again.
    if (IsDragging() && !_curlersSilhuette) OnTriggerEnter(other);
}

void Curlers::OnTriggerExit(Collider& other) {
    // Leaving a place other than the remembered one changes nothing.
    if (other.GetComponent<CurlersSilhuette>() == _curlersSilhuette) _curlersSilhuette = nullptr;
}

void Curlers::MoveDown() {
    _hair->SetActive(false);
    tween::MoveY(Owner(), Owner()->Position().y - kCurlerFallDistance, kCurlerFallSeconds).SetEase(Ease::Linear);
}

void OkButton::OnPointerClick(PointerEvent&) {
    // Hidden before the listeners run, so one that shows the button again has the last word.
    Owner()->SetActive(false);
    OnClick();
}
