/*
 * Keeps at most one object under the pointer, and each `Tick` takes it through release, hold and
 * pick. A press finds a `Drag` by its collider, or a caller hands one over. An object handed over
 * without a `Drag` is still held, but gets only the pointer events.
 */
#include "game/flow/features/drag/drag_service.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/flow/contexts/providers.h"
#include "game/house/common/checker_on_ui_hit.h"

using namespace engine;

namespace Game::Features::DragFeature::Service {

void DragService::SetDragItem(Ref<Drag> drag) {
    if (!drag) return;
    _currentDrag = drag;
    _currentDragGO = drag->Owner();
    drag->StartMove();
}

void DragService::SetDragItem(Ref<SceneObject> dragGO) {
    _currentDragGO = dragGO;
    _currentDrag = dragGO->GetComponent<Drag>();
}

void DragService::Tick() {
    if (!_cameraProvider->GetCamera()) return;
    // The order matters: releasing first keeps a dropped object from being moved once more, and
    // picking last means a new one first moves on the next tick.
    if (Input::PointerUp()) Release();
    if (_currentDragGO) Hold();
    if (Input::PointerDown() && !CheckerOnUIHit::CheckOnUIHit()) Pick();
}

void DragService::Release() {
    PointerEvent event;
    EventSystem::Send(_currentDragGO, &IPointerUp::OnPointerUp, event);
    if (_currentDrag) Guarded(_currentDrag.Get(), "StopMove", [this] { _currentDrag->StopMove(nullptr); });
    _currentDrag = nullptr;
    _currentDragGO = nullptr;
}

void DragService::Hold() {
    PointerEvent event;
    event.position = Input::PointerPosition();
    EventSystem::Send(_currentDragGO, &IDrag::OnDrag, event);
    if (_currentDrag) _currentDrag->Move({_cameraProvider->GetCamera()->PointerInWorld(), 0.f});
}

void DragService::Pick() {
    for (const auto& collider : Physics::OverlapPointAll(_cameraProvider->GetCamera()->PointerInWorld())) {
        // The first collider with a `Drag` wins, in the order the physics query gives them; others
        // under the pointer stay put.
        if (const auto drag = collider->GetComponent<Drag>()) return SetDragItem(drag);
    }
}

}  // namespace Game::Features::DragFeature::Service
