/*
 * Passes each trigger callback on to the matching area event, giving listeners the collider's
 * owner instead of the collider.
 */
#include "game/house/common/area.h"

#include "engine/physics/collider.h"

ENGINE_COMPONENT(BaseArea);

void BaseArea::OnTriggerEnter(engine::Collider& other) {
    OnAreaEnter(other.Owner());
}

void BaseArea::OnTriggerStay(engine::Collider& other) {
    OnAreaStay(other.Owner());
}

void BaseArea::OnTriggerExit(engine::Collider& other) {
    OnAreaExit(other.Owner());
}
