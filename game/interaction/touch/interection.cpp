/*
 * Stores a touch switch and announces what it was set to.
 */
#include "game/interaction/touch/interection.h"

#include "engine/assets/fields.h"

ENGINE_COMPONENT(Interection);

void Interection::Describe(engine::Fields& fields) {
    fields.Method("Interact", this, &Interection::Interact);
}

void Interection::Interact(bool value) {
    // Stored first, so listeners that ask IsInteraction get the new value.
    _isInteraction = value;
    OnInteractChange(value);
}
