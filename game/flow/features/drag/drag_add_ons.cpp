/*
 * Reacts to a `Drag` being picked up or let go. `DragAddOn` ties its two virtual hooks to the
 * drag's events while enabled, and the subclasses use them to change the drawing order, leave the
 * parent or play a sound. `DragOnCeiling` is a `Drag` itself and overrides the height of a move.
 */
#include "game/flow/features/drag/drag_add_ons.h"

#include "engine/assets/fields.h"
#include "engine/render/drawable.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/contexts/providers.h"

using namespace engine;

ENGINE_COMPONENT(DragOnCeiling);
ENGINE_COMPONENT(ChangeSortingOrderOnDrag);
ENGINE_COMPONENT(UnsetParentOnDrag);
ENGINE_COMPONENT(PlaySoundOnStartDrag);
ENGINE_COMPONENT(PlaySoundOnEndDrag);

void DragOnCeiling::Describe(Fields& fields) {
    fields.Inject(this, &DragOnCeiling::Construct);
}

void DragOnCeiling::Move(Vec3 position) {
    // With the top border at y = 5, a request for (3, -2) puts the object at (3, 5).
    Drag::Move({position.x, _cameraProvider->GetTopCameraBorder()->Position().y, position.z});
}

void DragAddOn::Describe(Fields& fields) {
    fields.Optional("_drag", _drag);
}

void DragAddOn::OnEnable() {
    // Looked up only when none is set, so a drag named by content wins.
    if (!_drag) _drag = GetComponent<Game::Features::DragFeature::Drag>();
    _drag->OnStartMoving += {this, &DragAddOn::OnPickedUp};
    _drag->OnStopMoving += {this, &DragAddOn::OnLetGo};
}

void DragAddOn::OnDisable() {
    if (!_drag) return;
    _drag->OnStartMoving.RemoveAllOf(this);
    _drag->OnStopMoving.RemoveAllOf(this);
}

void ChangeSortingOrderOnDrag::Describe(Fields& fields) {
    DragAddOn::Describe(fields);
    fields.Optional("_addOrder", _addOrder);
}

void ChangeSortingOrderOnDrag::OnEnable() {
    DragAddOn::OnEnable();
    _sortingGroup = GetComponent<SortingGroup>();
    // Letting go restores this value instead of subtracting: with the default step, 2 becomes 7
    // while held and then 2 again.
    _defaultOrder = _sortingGroup->sortingOrder;
}

void ChangeSortingOrderOnDrag::OnPickedUp() {
    _sortingGroup->sortingOrder += _addOrder;
}

void ChangeSortingOrderOnDrag::OnLetGo() {
    _sortingGroup->sortingOrder = _defaultOrder;
}

void UnsetParentOnDrag::OnPickedUp() {
    Owner()->SetParent(nullptr);
}

void DragSound::Describe(Fields& fields) {
    DragAddOn::Describe(fields);
    fields.Optional("_soundName", _soundName);
    fields.Inject(this, &DragSound::Construct);
}

void DragSound::PlaySound() {
    _soundService->Play(_soundName);
}
