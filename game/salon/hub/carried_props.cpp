/*
 * Decides what happens to a salon prop when it is tapped or let go over a doll. PropForDoll keeps
 * track of the doll beneath it through trigger events, and the OnPointerUp of each kind acts on
 * her: a held item goes into her hand, clothing into her outfit, and a glass is drunk. With no
 * doll there, the release goes on to BeautySalonDragitem, which lets the prop fall. A photo over
 * its board is the exception and stays where it was let go.
 */
#include "game/salon/hub/carried_props.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/container/di_container.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/random_character.h"
#include "game/salon/hub/dolly_beauty_salon.h"

using namespace engine;

ENGINE_COMPONENT(ClickActionItem);
ENGINE_COMPONENT(Laptop);
ENGINE_COMPONENT(Phone);
ENGINE_COMPONENT(SceneItem);
ENGINE_COMPONENT(PhotoDesk);
ENGINE_COMPONENT(Photo);
ENGINE_COMPONENT(DressItem);
ENGINE_COMPONENT(Glass);

namespace {

/// So that a dropped prop does not land on a ledge level with the hand.
constexpr float kBelowHand = -1.f;
constexpr float kBelowFeet = 0.2f;
constexpr int kNewPrintOrder = 2;
constexpr float kPrintScatter = 3.f;
/// A print lands on whatever is this far below where it appears: lower than the camera.
constexpr float kBelowPrint = 2.2f;

}  // namespace

void ClickActionItem::OnPointerClick(PointerEvent& event) {
    BeautySalonDragitem::OnPointerClick(event);
    // BeginFall makes the prop non-interactive until Land, so a tap on it in mid-fall does
    // nothing.
    if (_isInteractive) ClickAction();
}

void ClickActionItem::ClickAction() {
    Log::Info("Action");
}

void Laptop::Describe(Fields& fields) {
    ClickActionItem::Describe(fields);
    fields.Required("_animtor", _animtor);
}

void Laptop::ClickAction() {
    ClickActionItem::ClickAction();
    // It starts open, so the first tap closes it.
    _isOpen = !_isOpen;
    _animtor->SetTrigger(_isOpen ? "Open" : "Close");
    SoundService->Play(_isOpen ? "SFX_laptop_open" : "SFX_laptop_close");
}

void Phone::Describe(Fields& fields) {
    ClickActionItem::Describe(fields);
    fields.Required("_animtor", _animtor);
}

void Phone::ClickAction() {
    ClickActionItem::ClickAction();
    _animtor->SetTrigger("Call");
    SoundService->Play("SFX_phone_bell");
}

void PropForDoll::OnDisable() {
    BeautySalonDragitem::OnDisable();
    // It may come back somewhere else, unless she has taken it along to her card.
    if (!_inHand) _dollyBeautySalon = nullptr;
}

void PropForDoll::OnTriggerEnter(Collider& other) {
    if (const auto doll = other.GetComponent<DollyBeautySalon>(); doll && IsLookingForDoll()) _dollyBeautySalon = doll;
}

void PropForDoll::OnTriggerStay(Collider& other) {
    // Catches a doll who was already beneath the prop when tracking began, since no new enter
    // event comes for her. The call names PropForDoll so that overrides stay out of it: otherwise
    // a photo on its board could replay its sound again and again.
    if (!_dollyBeautySalon) PropForDoll::OnTriggerEnter(other);
}

void PropForDoll::OnTriggerExit(Collider& other) {
    // Leaving some other doll keeps the tracked one, which matters when two stand close together.
    if (IsLookingForDoll() && other.GetComponent<DollyBeautySalon>() == _dollyBeautySalon) _dollyBeautySalon = nullptr;
}

void PropForDoll::CheckHand() {
    if (!DropHeldProp()) _dollyBeautySalon->CheckAccesoriesInHand();
}

bool PropForDoll::DropHeldProp() {
    // Needs a doll in _dollyBeautySalon, which the callers check beforehand.
    const auto held = _dollyBeautySalon->HandPosition()->GetComponentInChildren<SceneItem>();
    if (held) held->FallFromHand();
    return static_cast<bool>(held);
}

void SceneItem::OnPointerUp(PointerEvent& event) {
    // Has to come before CheckHand. A prop let go over the doll who already holds it would
    // otherwise be found in her hand and dropped as the old one.
    Owner()->SetParent(nullptr);
    _inHand = static_cast<bool>(_dollyBeautySalon);
    if (!_inHand) return BeautySalonDragitem::OnPointerUp(event);

    CheckHand();
    Owner()->SetParent(_dollyBeautySalon->HandPosition());
    Owner()->SetLocalPosition(Vec3(0.f));
    // No fall, but the camera has to hear that the finger has let go.
    DragItem::OnPointerUp(event);
}

void SceneItem::OnTriggerExit(Collider& other) {
    PropForDoll::OnTriggerExit(other);
    // Once it is dragged away from her it counts as a loose prop again, and the border check in
    // Update, which skips props in hand, applies to it.
    if (!_dollyBeautySalon) _inHand = false;
}

void SceneItem::FallFromHand() {
    _dollyBeautySalon = nullptr;
    _inHand = false;
    Owner()->SetParent(nullptr);
    FallDown(kBelowHand);
}

void Photo::Describe(Fields& fields) {
    SceneItem::Describe(fields);
    fields.Required("_photoSR", _photoSR);
}

void Photo::Start() {
    _sortingGroup->sortingOrder = kNewPrintOrder;
    const Vec3 position = Owner()->Position();
    // A print that appears at (1, 5) lands with x between -2 and 4, on a level searched for from
    // height 2.8.
    FallDownBlendable(position.x + Random::Range(-kPrintScatter, kPrintScatter), position.y - kBelowPrint);
}

void Photo::OnPointerUp(PointerEvent& event) {
    if (!_isOnDesk) return SceneItem::OnPointerUp(event);
    Owner()->SetParent(nullptr);
    // A print on the board belongs to no doll, even if one stands in front of it, and it must not
    // fall.
    _dollyBeautySalon = nullptr;
    _inHand = false;
    DragItem::OnPointerUp(event);
}

void Photo::OnTriggerEnter(Collider& other) {
    SceneItem::OnTriggerEnter(other);
    if (!other.GetComponent<PhotoDesk>()) return;
    _isOnDesk = true;
    SoundService->Play("SFX_glue_photo");
}

void Photo::OnTriggerExit(Collider& other) {
    SceneItem::OnTriggerExit(other);
    if (other.GetComponent<PhotoDesk>()) _isOnDesk = false;
}

void ClothData::Describe(Fields& fields) {
    fields.Required("_type", _type);
    fields.Required("_index", _index);
}

void DressItem::Describe(Fields& fields) {
    PropForDoll::Describe(fields);
    fields.Required("_typeList", _typeList);
    fields.Inject(this, &DressItem::Construct);
}

void DressItem::OnPointerUp(PointerEvent& event) {
    if (_dollyBeautySalon) PutOn();
    // After PutOn the object is off, so DragItem still hears the release but FallDown stops at its
    // active check.
    BeautySalonDragitem::OnPointerUp(event);
}

void DressItem::PutOn() {
    // The first entry alone decides whether her hand is emptied, while the loop below puts on the
    // whole list. An empty list is tested first because front() needs an element.
    if (!_typeList.empty() && _typeList.front()._type == ClothGroup::Accessories) CheckHand();
    if (!_dressingService) _dressingService = GetService<IDressingService>();
    const int dollId = _dollyBeautySalon->RandomCharacter()->UniqID();
    for (const ClothData& item : _typeList) _dressingService->PutOn(item._type, item._index, dollId);
    Owner()->SetActive(false);
}

void Glass::OnPointerUp(PointerEvent& event) {
    if (!_isInteractive) return;
    if (_dollyBeautySalon && _dollyBeautySalon->isInteractive()) {
        DropHeldProp();
        _dollyBeautySalon->DrinkWater();
        Owner()->SetActive(false);
    } else if (_dollyBeautySalon) {
        // A doll who is busy, for instance still drinking, does not take the glass. It drops to
        // the level searched for just below her own position: from 0.8 if she is at 1. The release
        // that follows finds it falling and starts no second fall.
        FallDownToTargetY(_dollyBeautySalon->Owner()->Position().y - kBelowFeet);
    }
    BeautySalonDragitem::OnPointerUp(event);
}

// Also while it falls: a doll who has gone meanwhile must not drink it from across the room.
void Glass::OnTriggerExit(Collider& other) {
    if (other.GetComponent<DollyBeautySalon>() == _dollyBeautySalon) _dollyBeautySalon = nullptr;
}
