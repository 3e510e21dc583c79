/*
 * Works the salon's drawer and front door. A tap on the drawer swaps its front for its inside and
 * adds or removes its surface points; while it is open, props let go in its trigger become
 * children of the inside, and so vanish and return with it. The front door just passes its two
 * triggers to an animator.
 */
#include "game/salon/hub/salon_doors.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/flow/audio/sound_service.h"
#include "game/salon/hub/beauty_salon_dragitem.h"
#include "game/salon/hub/surface_levels.h"

using namespace engine;

ENGINE_COMPONENT(TableDoor);
ENGINE_COMPONENT(ClosetDoor);
ENGINE_COMPONENT(Zelvaro::BeautySalonRework::Door);

void TableDoor::Describe(Fields& fields) {
    fields.Required("_root", _root);
    fields.Required("_doorSprite", _doorSprite);
    fields.Required("_surfacePoints", _surfacePoints);
    fields.Inject(this, &TableDoor::Construct);
}

void TableDoor::OnPointerClick(PointerEvent&) {
    // Flipped first, as everything below and Takes read the new state.
    _isOpen = !_isOpen;
    _doorSprite->Owner()->SetActive(!_isOpen);
    _root->SetActive(_isOpen);
    if (_isOpen) {
        PlaygroundLevelContainer::AddSurfacePoins(_surfacePoints);
    } else {
        PlaygroundLevelContainer::RemoveSurfacePoints(_surfacePoints);
    }
    _soundService->Play("SFX_drawer_open_close");
}

void TableDoor::OnTriggerEnter(Collider& other) {
    // Also runs while contact lasts, so a prop carried in is taken once it is let go. The parent
    // check saves attaching it again each time.
    if (Takes(other) && other.Owner()->Parent() != _root) other.Owner()->SetParent(_root);
}

void TableDoor::OnTriggerExit(Collider& other) {
    const auto prop = other.Owner();
    // A prop hidden along with the drawer must stay its child, so only one still active is
    // released.
    if (Takes(other) && prop->IsActiveInHierarchy() && prop->Parent() == _root) prop->SetParent(nullptr);
}

bool TableDoor::Takes(const Collider& other) const {
    const auto prop = other.GetComponent<BeautySalonDragitem>();
    return _isOpen && prop && !prop->InHand();
}

namespace Zelvaro::BeautySalonRework {

void Door::Describe(Fields& fields) {
    fields.Required("_animator", _animator);
}

void Door::Open() {
    _animator->SetTrigger("Open");
}

void Door::Close() {
    _animator->SetTrigger("Close");
}

}  // namespace Zelvaro::BeautySalonRework
